/*
 * Makes the two kinds of text field, setting format and flags before the text goes in.
 */
#include "core/GameText.h"

namespace gametext {

Ptr<pf::TextField> averiaTextField(const std::string& text, int size, std::uint32_t color) {
    auto field = std::make_shared<pf::TextField>();
    // The cast is needed because braces reject an int variable where a double is expected. Unlike
    // customTextField, this one does not turn on automatic sizing.
    field->setFormat({.font = "averia", .size = static_cast<double>(size), .color = color});
    field->selectable = false;
    field->embedFonts = true;
    field->setText(text);
    return field;
}

Ptr<pf::TextField> customTextField(const std::string& text, int kind, int size, std::uint32_t color) {
    auto field = std::make_shared<pf::TextField>();
    // Only kind 1 names a face; anything else shows the device's own font.
    field->setFormat({.font = kind == 1 ? "fixed" : "", .size = static_cast<double>(size), .color = color});
    field->selectable = false;
    field->embedFonts = kind == 1;
    field->setAutoSize(true);
    field->setText(text);
    return field;
}

}  // namespace gametext
