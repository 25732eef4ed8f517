#pragma once
#include <array>

#include "GameConstants.h"

// The four elements. Each one's number is the code of a swing of that element (ELEM_*), which
// is also the id of its strike spell, so a swing's code and an element compare directly.
enum class Element : int {
    FIRE = ELEM_FIRE,
    WATER = ELEM_WATER,
    AIR = ELEM_AIR,
    EARTH = ELEM_EARTH,
};

// The elements in the order the records, the tables and the store list them.
inline constexpr std::array<Element, 4> ELEMENTS = {Element::FIRE, Element::WATER, Element::AIR, Element::EARTH};

// One value per element: an elemental attack or defence. The members are named so that the
// tables fill them by name (`.elemAtt = {.fire = 30}`) and the rules may read one directly;
// a formula over all four loops over ELEMENTS with operator[].
struct ElementValues {
    int fire = 0;
    int water = 0;
    int air = 0;
    int earth = 0;

    constexpr int& operator[](Element e) { return this->*member(e); }
    constexpr int operator[](Element e) const { return this->*member(e); }

    // The values of `other` times `sign` added to these, element by element.
    constexpr void add(const ElementValues& other, int sign = 1) {
        for (Element e : ELEMENTS) (*this)[e] += sign * other[e];
    }
    // The four values in the order of ELEMENTS.
    constexpr std::array<int, 4> inOrder() const { return {fire, water, air, earth}; }
    constexpr int total() const {
        int sum = 0;
        for (Element e : ELEMENTS) sum += (*this)[e];
        return sum;
    }
    constexpr bool operator==(const ElementValues&) const = default;

private:
    static constexpr int ElementValues::*member(Element e) {
        switch (e) {
            case Element::FIRE: return &ElementValues::fire;
            case Element::WATER: return &ElementValues::water;
            case Element::AIR: return &ElementValues::air;
            case Element::EARTH: break;
        }
        return &ElementValues::earth;
    }
};
