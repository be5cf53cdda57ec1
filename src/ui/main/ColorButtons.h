/*
 * Maps each colour field to the form names of its two icon buttons: `select` opens the colour
 * dialog and `get` starts the screen picker. A single loop over this table can reach both buttons
 * of any field.
 */
#pragma once

#include "model/Fields.h"

namespace lumetrix {

// The two icon buttons beside each colour field: the colour dialog and the screen picker.
struct ColorButtonPair {
    Field field;
    const char* select;
    const char* get;
};

// 21 entries, one for each colour field that has buttons. Their order does not follow the fields:
// Link2 comes before Link1.
inline constexpr ColorButtonPair kColorButtons[] = {
    {Field::a1, "a", "aa"},
    {Field::b1, "b", "bb"},
    {Field::c1, "c", "cc"},
    {Field::d1, "d", "dd"},
    {Field::e1, "e", "ee"},
    {Field::f1, "f", "ff"},
    {Field::h1, "h", "hh"},
    {Field::But1, "ButBackSel", "ButBackGet"},
    {Field::But2, "ButTextSel", "ButTextGet"},
    {Field::But3, "ButLTSel", "ButLTGet"},
    {Field::But4, "ButBRSel", "ButBRGet"},
    {Field::Edit1, "EditBackSel", "EditBackGet"},
    {Field::Edit2, "EditTxtSel", "EditTxtGet"},
    {Field::Edit3, "EditLTSel", "EditLTGet"},
    {Field::Edit4, "EditBRSel", "EditBRGet"},
    {Field::Link2, "Link2Set", "Link2Get"},
    {Field::Link1, "Link1Sel", "Link1Get"},
    {Field::Link3, "Link3Set", "Link3Get"},
    {Field::Link4, "Link4Set", "Link4Get"},
    {Field::ForeColor, "ForeSet", "ForeGet"},
    {Field::BackColor, "BackSet", "BackGet"},
};

} // namespace lumetrix
