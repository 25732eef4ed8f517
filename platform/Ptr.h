#pragma once
#include <memory>

// Objects that several places hold are shared; back-references are weak.
template <class T>
using Ptr = std::shared_ptr<T>;
template <class T>
using WeakPtr = std::weak_ptr<T>;
