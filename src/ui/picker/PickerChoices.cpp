/*
 * Reads and writes the picker's choices under "picker/" keys in the program settings, each call
 * opening its own QSettings through ProgramSettings::Open. Zoom and side pass through Offered on
 * both read and write, so a value outside kZooms or kSides becomes the default, 8 or 1. Booleans
 * are stored as given.
 */
#include "PickerChoices.h"

#include "ui/toolkit/ProgramSettings.h"

#include <QSettings>
#include <QString>
#include <algorithm>

namespace lumetrix::PickerChoices {

namespace {

QSettings Store()
{
    return ProgramSettings::Open();
}

template <typename Value> Value Read(const char* key, Value fallback)
{
    // A stored value that cannot convert gives Value's default (0 or false); for zoom and side,
    // Offered then turns that 0 into the default.
    return Store().value(QString::fromLatin1(key), fallback).template value<Value>();
}

template <typename Value> void Write(const char* key, Value value)
{
    QSettings store = Store();
    store.setValue(QString::fromLatin1(key), value);
}

int Offered(int value, const std::array<int, 4>& offered, int fallback)
{
    // For example, a zoom of 12 is not among 4, 8, 16 and 32, so 8 is returned.
    return std::find(offered.begin(), offered.end(), value) != offered.end() ? value : fallback;
}

} // namespace

bool Magnifier()
{
    return Read("picker/magnifier", true);
}

void RememberMagnifier(bool wanted)
{
    Write("picker/magnifier", wanted);
}

int Zoom()
{
    return Offered(Read("picker/zoom", 8), kZooms, 8);
}

void RememberZoom(int zoom)
{
    Write("picker/zoom", Offered(zoom, kZooms, 8));
}

int Side()
{
    return Offered(Read("picker/average", 1), kSides, 1);
}

void RememberSide(int side)
{
    // The side is kept under the key "picker/average".
    Write("picker/average", Offered(side, kSides, 1));
}

bool Automatic()
{
    return Read("picker/automatic", false);
}

void RememberAutomatic(bool automatic)
{
    Write("picker/automatic", automatic);
}

bool AutoConfirm()
{
    return Read("picker/autoConfirm", true);
}

void RememberAutoConfirm(bool confirm)
{
    Write("picker/autoConfirm", confirm);
}

} // namespace lumetrix::PickerChoices
