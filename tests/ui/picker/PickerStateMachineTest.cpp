// The picker's state machine without a window or a screen: each case is a transcript of what
// the user did (and what the screen showed) and what the machine did in answer, step by step.
#include "ui/picker/PickerStateMachine.h"

#include "model/ColorValue.h"

#include <QStringList>
#include <QTest>

using namespace lumetrix;
using Machine = PickerStateMachine;

namespace {

// Turns a packed colour into the text ColorValue gives it, so log lines use the same spelling as
// the transcripts, such as "#00C800".
QString Text(std::int32_t color)
{
    return QString::fromStdString(ColorValue::ToText(color));
}

// The word that both the "timer" line and the on/off parts of the "choices" line use, so the two
// can never spell a flag differently.
QString OnOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// Records what the machine does as short lines; the screen answers every read with what the
// transcript last put under the pointer.
class RecordedEffects final : public Machine::Effects {
public:
    // Holds one entry per call on the effects, in call order. transcripts() clears it before each
    // input and joins it with "; ", so an input that calls nothing compares as the empty string.
    QStringList log;
    // The "screen" input replaces this whole, so a read returns exactly what that input last
    // described.
    Machine::Reading screen; // nothing under the pointer until told
    // This is what MovePointer answers. The "stuck" input turns it off for the rest of a
    // transcript. The nudge transcript then expects only "move by -1,0" with no read after it,
    // which is how a refused move shows.
    bool pointerMoves = true;

    // Logs the square's side, and the zoom only when the look carries one. With the magnifier off
    // (the "plain" start) the transcript expects a bare "read 1". Every read returns the one
    // stored reading, so several reads within one step all see the same screen.
    Machine::Reading Read(const Machine::Look& look) override
    {
        log << (look.zoom ? QStringLiteral("read %1 at %2").arg(look.side).arg(*look.zoom)
                          : QStringLiteral("read %1").arg(look.side));
        return screen;
    }
    // Logs colour, zoom and side in that order. With the default zoom 8 and side 1 this gives
    // "magnifier #FF0000 8 1".
    void ShowMagnifier(std::int32_t color, int zoom, int side) override
    {
        log << QStringLiteral("magnifier %1 %2 %3").arg(Text(color)).arg(zoom).arg(side);
    }
    void HideMagnifier() override { log << QStringLiteral("hide magnifier"); }
    void ShowColor(std::int32_t color) override { log << QStringLiteral("show ") + Text(color); }
    // Any hint that is neither Unreadable nor NothingSampled is logged as "nothing to copy", the
    // only third hint the transcripts expect.
    void ShowHint(Machine::Hint hint) override
    {
        const char* said = hint == Machine::Hint::Unreadable       ? "unreadable"
                           : hint == Machine::Hint::NothingSampled ? "nothing sampled"
                                                                   : "nothing to copy";
        log << QStringLiteral("hint ") + QLatin1String(said);
    }
    // Only Drag logs "mode drag"; every other mode logs "mode automatic".
    void ShowMode(Machine::Mode mode) override
    {
        log << (mode == Machine::Mode::Drag ? QStringLiteral("mode drag")
                                            : QStringLiteral("mode automatic"));
    }
    void ShowDragging(bool dragging) override
    {
        log << (dragging ? QStringLiteral("dragging") : QStringLiteral("not dragging"));
    }
    void SampleOnTimer(bool on) override { log << QStringLiteral("timer ") + OnOff(on); }
    // Logs the asked offset before answering, so even a refused move shows what the arrow asked
    // for: 1 pixel, or 10 with Shift.
    bool MovePointer(QPoint by) override
    {
        log << QStringLiteral("move by %1,%2").arg(by.x()).arg(by.y());
        return pointerMoves;
    }
    // Logged when the machine puts the pointer at a spot on the portal's picture. The transcripts
    // expect it before any read at that spot.
    void PlacePointer(QPoint spot) override
    {
        log << QStringLiteral("place %1,%2").arg(spot.x()).arg(spot.y());
    }
    // Puts all five choices on one line, mode first. The defaults give "choices drag confirm on
    // magnifier on zoom 8 side 1", and the transcripts then vary one field at a time.
    void ChoicesChanged(const Machine::Choices& c) override
    {
        log << QStringLiteral("choices %1 confirm %2 magnifier %3 zoom %4 side %5")
                   .arg(c.mode == Machine::Mode::Drag ? QStringLiteral("drag")
                                                      : QStringLiteral("automatic"),
                        OnOff(c.autoConfirm), OnOff(c.magnifier))
                   .arg(c.zoom)
                   .arg(c.side);
    }
    // Logs the formatted text first, then the hex of the same colour. So "copy hsl(0, 100%, 50%)
    // #FF0000" shows both the form asked for and which colour was copied.
    void Copy(std::int32_t color, ColorTexts::Form form) override
    {
        log << QStringLiteral("copy %1 %2").arg(ColorTexts::Text(color, form), Text(color));
    }
    void Leave() override { log << QStringLiteral("leave"); }
    void Apply(std::int32_t color) override { log << QStringLiteral("apply ") + Text(color); }
    // The transcripts expect "leave", then "apply", then "close accepted". A cancel logs "leave"
    // then "close rejected", with no apply between.
    void Close(bool accepted) override
    {
        log << (accepted ? QStringLiteral("close accepted") : QStringLiteral("close rejected"));
    }
};

// Parses "x,y" from the third word of an input. A missing or non-numeric part becomes 0, because
// value() yields an empty string and toInt() of that is 0.
QPoint PointOf(const QString& text)
{
    const QStringList xy = text.split(QLatin1Char(','));
    return {xy.value(0).toInt(), xy.value(1).toInt()};
}

// Reads names such as "Right", "shift+Up", "ctrl+-" or "F2(repeat)" into a key. At most one
// modifier prefix is taken, and Shift is tried before Ctrl.
Machine::Key KeyNamed(const QString& name)
{
    Machine::Key key;
    QString rest = name;
    if (rest.startsWith(QLatin1String("shift+"))) {
        key.modifiers = Qt::ShiftModifier;
        // Drops the six characters of "shift+".
        rest = rest.mid(6);
    } else if (rest.startsWith(QLatin1String("ctrl+"))) {
        key.modifiers = Qt::ControlModifier;
        // Drops the five characters of "ctrl+".
        rest = rest.mid(5);
    }
    if (rest.endsWith(QLatin1String("(repeat)"))) {
        key.autoRepeat = true;
        // Removes the eight characters of "(repeat)", leaving for example "F2".
        rest.chop(8);
    }
    // Covers the names that are not a single character of their own. "+" and "=" map to different
    // Qt keys, so both zoom spellings can be told apart.
    static const QList<QPair<QString, Qt::Key>> named = {
        {QStringLiteral("Enter"), Qt::Key_Return},  {QStringLiteral("F2"), Qt::Key_F2},
        {QStringLiteral("Escape"), Qt::Key_Escape}, {QStringLiteral("Left"), Qt::Key_Left},
        {QStringLiteral("Right"), Qt::Key_Right},   {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Down"), Qt::Key_Down},     {QStringLiteral("+"), Qt::Key_Plus},
        {QStringLiteral("="), Qt::Key_Equal},       {QStringLiteral("-"), Qt::Key_Minus},
    };
    // No early exit is needed: the names are distinct, so at most one entry matches.
    for (const auto& [text, code] : named) {
        if (rest == text)
            key.key = code;
    }
    // When no name matched (key still 0), a one-character name falls back to its character code.
    // It is upper-cased, so "c" and "C" both give Qt::Key_C, whose code is the upper-case letter.
    // A longer unknown name leaves key 0.
    if (key.key == 0 && rest.size() == 1)
        key.key = rest.at(0).toUpper().unicode(); // digits and letters are their own codes
    return key;
}

// Runs one input of a transcript.
void Input(Machine& machine, RecordedEffects& effects, const QString& input)
{
    // An input is space-separated words: a verb, an argument and, for pointer inputs, an optional
    // "x,y" spot, as in "press P 10,10".
    const QStringList words = input.split(QLatin1Char(' '));
    const QString& what = words.front();
    const QString arg = words.value(1);
    const QString spot = words.value(2);
    // A P input without a spot is the ordinary crosshair. With a spot it is the portal's case,
    // where the transcripts expect "place x,y" before the read.
    const auto optionalSpot = [&]() -> std::optional<QPoint> {
        if (spot.isEmpty())
            return std::nullopt;
        return PointOf(spot);
    };
    // SetSide, KeyPressed, KeyReleased and CopyAs return whether they used the input. A false is
    // logged as "(not used)" after whatever effects the call did make, as in "hint nothing to
    // copy; (not used)".
    const auto used = [&](bool taken) {
        if (!taken)
            effects.log << QStringLiteral("(not used)");
    };
    // Reset first, so "own" or "unreadable" never carries over a colour from an earlier "screen
    // #..." line.
    if (what == QLatin1String("screen")) {
        // What the next reads find under the pointer; no input to the machine.
        effects.screen = {};
        // Any argument other than own, unreadable and none is read as colour text. "none" leaves
        // the default reading: nothing under the pointer.
        if (arg == QLatin1String("own"))
            effects.screen.overOwnWindow = true;
        else if (arg == QLatin1String("unreadable"))
            effects.screen.screenReadable = false;
        else if (arg != QLatin1String("none"))
            effects.screen.color = ColorValue::FromText(arg.toStdString());
    } else if (what == QLatin1String("stuck")) {
        // Stays off for the rest of the transcript; no input turns it back on.
        effects.pointerMoves = false;
    } else if (what == QLatin1String("shown")) {
        machine.Shown();
    } else if (what == QLatin1String("choose")) {
        // Any argument other than "drag" chooses automatic.
        machine.ChooseMode(arg == QLatin1String("drag") ? Machine::Mode::Drag
                                                        : Machine::Mode::Automatic);
    } else if (what == QLatin1String("autoconfirm")) {
        machine.SetAutoConfirm(arg == QLatin1String("on"));
    } else if (what == QLatin1String("magnifier")) {
        machine.SetMagnifier(arg == QLatin1String("on"));
    } else if (what == QLatin1String("wheel")) {
        // The argument is signed whole wheel steps. In the zoom transcript, "wheel -3" from zoom
        // 16 is expected to stop at 4.
        machine.ChangeZoom(arg.toInt());
    } else if (what == QLatin1String("side")) {
        used(machine.SetSide(arg.toInt()));
    } else if (what == QLatin1String("press") && arg == QLatin1String("P")) {
        machine.PressOnCrosshair(optionalSpot());
    } else if (what == QLatin1String("move") && arg == QLatin1String("P")) {
        machine.CrosshairMoved(optionalSpot());
    } else if (what == QLatin1String("release") && arg == QLatin1String("P")) {
        machine.ReleaseOnCrosshair(optionalSpot());
    } else if (what == QLatin1String("press") && arg == QLatin1String("picture")) {
        // Picture inputs always carry a spot; without one, PointOf gives (0,0).
        machine.PressOnPicture(PointOf(spot));
    } else if (what == QLatin1String("move") && arg == QLatin1String("picture")) {
        machine.PictureMoved(PointOf(spot));
    } else if (what == QLatin1String("release") && arg == QLatin1String("picture")) {
        machine.ReleaseOnPicture(PointOf(spot));
    } else if (what == QLatin1String("tick")) {
        machine.Tick();
    } else if (what == QLatin1String("key")) {
        // Presses are "key" inputs and releases are "keyup" inputs. The confirmations in the
        // transcripts come on "keyup".
        used(machine.KeyPressed(KeyNamed(arg)));
    } else if (what == QLatin1String("keyup")) {
        used(machine.KeyReleased(KeyNamed(arg)));
    } else if (what == QLatin1String("copy")) {
        // Unknown forms and a bare "copy" fall back to hex.
        const ColorTexts::Form form = arg == QLatin1String("hsl")   ? ColorTexts::Form::Hsl
                                      : arg == QLatin1String("rgb") ? ColorTexts::Form::Rgb
                                                                    : ColorTexts::Form::Hex;
        used(machine.CopyAs(form));
    } else if (what == QLatin1String("picked")) {
        // A colour handed over by the desktop's own picker, not read by the machine.
        machine.Picked(ColorValue::FromText(arg.toStdString()));
    } else if (what == QLatin1String("lost")) {
        machine.ScreenLost();
    } else if (what == QLatin1String("confirm")) {
        machine.Confirm();
    } else if (what == QLatin1String("cancel")) {
        machine.Cancel();
    } else if (what == QLatin1String("closing")) {
        machine.Closing();
    } else {
        // QFAIL only returns from Input. transcripts() checks for the failure before it compares
        // logs.
        QFAIL(qPrintable(QStringLiteral("no such input: ") + input));
    }
}

// One line of a transcript: what the user did, and what the machine is expected to log in answer.
struct Step {
    const char* input;
    const char* effects; // what the machine did, "; " between effects
};

// Adds one data row whose three values follow the column order start, inputs, effects. Both lists
// are built from the same steps, so they always have the same length.
void Transcript(const char* name, const char* start, std::initializer_list<Step> steps)
{
    QStringList inputs;
    QStringList effects;
    for (const Step& step : steps) {
        inputs << QString::fromUtf8(step.input);
        effects << QString::fromUtf8(step.effects);
    }
    QTest::newRow(name) << QString::fromUtf8(start) << inputs << effects;
}

} // namespace

class PickerStateMachineTest final : public QObject {
    Q_OBJECT

private slots:
    void transcripts_data();
    void transcripts();
    void stateFollowsTheModeShown();
};

void PickerStateMachineTest::transcripts_data()
{
    // `start`: the remembered choices and the screen ("automatic", "manual" for 自动确定 off,
    // "plain" for the magnifier off, "unreadable"); the defaults otherwise.
    QTest::addColumn<QString>("start");
    // The two lists run in parallel: effects[i] is the expected log of inputs[i].
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("effects");

    // Dragging from P.
    Transcript("drag: every move samples, the release confirms", "",
               {{"press P", "dragging"},
                {"screen #FF0000", ""},
                {"move P", "read 1 at 8; magnifier #FF0000 8 1; show #FF0000"},
                {"screen #00C800", ""},
                {"move P", "read 1 at 8; magnifier #00C800 8 1; show #00C800"},
                {"release P", "not dragging; hide magnifier; leave; apply #00C800; close accepted"},
                {"keyup Enter", ""}});
    // The "move P" after the release logs nothing. Enter then applies #102030, the colour read
    // before the freeze, not the #405060 now on the screen.
    Transcript("drag without 自动确定: the release freezes, Enter confirms", "manual",
               {{"press P", "dragging"},
                {"screen #102030", ""},
                {"move P", "read 1 at 8; magnifier #102030 8 1; show #102030"},
                {"release P", "not dragging; hide magnifier"},
                {"screen #405060", ""},
                {"move P", ""},
                {"tick", ""},
                {"keyup Enter", "leave; apply #102030; close accepted"}});
    // With no press on P, moves and ticks read nothing, and an arrow key is refused.
    Transcript("drag mode, idle: nothing samples", "",
               {{"screen #FF0000", ""}, {"move P", ""}, {"tick", ""}, {"key Right", "(not used)"}});

    // Sampling on the timer.
    Transcript("automatic: each tick samples, F2 freezes and confirms", "",
               {{"screen #0000FF", ""},
                {"choose automatic", "choices automatic confirm on magnifier on zoom 8 side 1; "
                                     "timer on"},
                {"tick", "read 1 at 8; magnifier #0000FF 8 1; show #0000FF"},
                {"keyup F2", "timer off; hide magnifier; mode drag; leave; apply #0000FF; "
                             "close accepted"}});
    // After F2 freezes, a held F2's auto-repeat is refused and ticks read nothing. Only the later
    // confirm applies the frozen colour.
    Transcript("automatic, F2 without 自动确定: drag mode, open, colour frozen", "manual",
               {{"screen #0000FF", ""},
                {"choose automatic", "choices automatic confirm off magnifier on zoom 8 side 1; "
                                     "timer on"},
                {"tick", "read 1 at 8; magnifier #0000FF 8 1; show #0000FF"},
                {"keyup F2", "timer off; hide magnifier; mode drag"},
                {"tick", ""},
                {"keyup F2(repeat)", "(not used)"},
                {"confirm", "leave; apply #0000FF; close accepted"}});
    // Choosing drag mode stops the timer and hides the magnifier. Later ticks and moves read
    // nothing until a press on P starts a drag.
    Transcript("automatic, then 拖动模式: the timer stops with it", "",
               {{"screen #0000FF", ""},
                {"choose automatic", "choices automatic confirm on magnifier on zoom 8 side 1; "
                                     "timer on"},
                {"tick", "read 1 at 8; magnifier #0000FF 8 1; show #0000FF"},
                {"choose drag", "choices drag confirm on magnifier on zoom 8 side 1; timer off; "
                                "hide magnifier"},
                {"screen #FFFFFF", ""},
                {"tick", ""},
                {"move P", ""},
                {"press P", "dragging"},
                {"move P", "read 1 at 8; magnifier #FFFFFF 8 1; show #FFFFFF"}});
    // The second "shown" logs nothing, so showing the window twice starts the timer only once.
    Transcript("the remembered automatic mode starts when shown", "automatic",
               {{"shown", "timer on"},
                {"shown", ""},
                {"screen #010203", ""},
                {"tick", "read 1 at 8; magnifier #010203 8 1; show #010203"}});
    // Because automatic was chosen, the timer stays on after the release, and the next tick
    // samples as before.
    Transcript("automatic and dragging: the release leaves the timer running", "manual",
               {{"choose automatic", "choices automatic confirm off magnifier on zoom 8 side 1; "
                                     "timer on"},
                {"press P", "dragging"},
                {"release P", "not dragging"},
                {"screen #0A0B0C", ""},
                {"tick", "read 1 at 8; magnifier #0A0B0C 8 1; show #0A0B0C"}});

    // The picker's own windows and a screen that gives nothing.
    Transcript("over the picker's own windows the last colour stays, and is written", "manual",
               {{"screen #FF0000", ""},
                {"choose automatic", "choices automatic confirm off magnifier on zoom 8 side 1; "
                                     "timer on"},
                {"tick", "read 1 at 8; magnifier #FF0000 8 1; show #FF0000"},
                {"screen own", ""},
                {"tick", "read 1 at 8"},
                {"tick", "read 1 at 8"},
                {"copy hsl", "copy hsl(0, 100%, 50%) #FF0000"},
                {"confirm", "leave; apply #FF0000; close accepted"}});
    // The only read was over the picker's own window, so nothing counts as sampled. Both the
    // release and Enter say so, and only cancel closes.
    Transcript("over its own window from the start: nothing to confirm", "",
               {{"screen own", ""},
                {"press P", "dragging"},
                {"move P", "read 1 at 8"},
                {"release P", "not dragging; hide magnifier; hint nothing sampled"},
                {"keyup Enter", "hint nothing sampled"},
                {"cancel", "leave; close rejected"}});
    // A reading with no colour leaves the last colour in place without logging a new one, and
    // confirm applies the earlier #FF0000.
    Transcript("no pixel under the pointer: nothing is made up", "manual",
               {{"screen #FF0000", ""},
                {"press P", "dragging"},
                {"move P", "read 1 at 8; magnifier #FF0000 8 1; show #FF0000"},
                {"screen none", ""},
                {"move P", "read 1 at 8"},
                {"release P", "not dragging; hide magnifier"},
                {"confirm", "leave; apply #FF0000; close accepted"}});
    // With an unreadable start, set-up already gave the hint, so the moves repeat none. The
    // release finds nothing to confirm and closes rejected instead of hinting, unlike the readable
    // case above it.
    Transcript("an unreadable screen is said once, and confirming closes unwritten", "unreadable",
               {{"screen unreadable", ""},
                {"press P", "dragging"},
                {"move P", "read 1 at 8"},
                {"move P", "read 1 at 8"},
                {"release P", "not dragging; hide magnifier; leave; close rejected"}});
    // The screen is readable at set-up and unreadable afterwards. The first read hints once and
    // the second does not. After "lost", Enter closes rejected with nothing applied.
    Transcript("a screen that stops being readable says so, once", "",
               {{"screen unreadable", ""},
                {"press P", "dragging"},
                {"move P", "read 1 at 8; hint unreadable"},
                {"move P", "read 1 at 8"},
                {"lost", ""},
                {"keyup Enter", "leave; close rejected"}});

    // Confirming and cancelling.
    Transcript("nothing sampled yet: Enter says so and writes nothing", "",
               {{"keyup Enter", "hint nothing sampled"},
                {"confirm", "hint nothing sampled"},
                {"copy rgb", "hint nothing to copy; (not used)"},
                {"key Escape", "leave; close rejected"},
                {"keyup Enter", ""},
                {"key Right", "(not used)"}});
    // The first "closing" leaves. A second one, and any later tick or confirm, log nothing.
    Transcript("cancel writes nothing; closing again does nothing more", "",
               {{"screen #123456", ""},
                {"choose automatic", "choices automatic confirm on magnifier on zoom 8 side 1; "
                                     "timer on"},
                {"tick", "read 1 at 8; magnifier #123456 8 1; show #123456"},
                {"closing", "leave"},
                {"closing", ""},
                {"tick", ""},
                {"confirm", ""}});
    // Once closed, a second colour from the desktop's picker logs nothing.
    Transcript("the desktop's own picker: its colour confirms with 自动确定", "",
               {{"picked #ABCDEF", "show #ABCDEF; leave; apply #ABCDEF; close accepted"},
                {"picked #000000", ""}});
    // Without auto-confirm the colour is only shown; Enter's release applies it later.
    Transcript("the desktop's own picker without 自动确定: shown, confirmed later", "manual",
               {{"picked #ABCDEF", "show #ABCDEF"},
                {"keyup Enter", "leave; apply #ABCDEF; "
                                "close accepted"}});
    // Each change logs the whole set of choices; here only the confirm flag differs.
    Transcript("自动确定 turned off and on", "",
               {{"autoconfirm off", "choices drag confirm off magnifier on zoom 8 side 1"},
                {"autoconfirm on", "choices drag confirm on magnifier on zoom 8 side 1"}});

    // Zoom, the averaged square and the magnifier.
    Transcript("zoom by the wheel and +/-: at the new zoom while picking, kept at the ends", "",
               {{"wheel 1", "choices drag confirm on magnifier on zoom 16 side 1"},
                {"screen #808080", ""},
                {"press P", "dragging"},
                {"key +", "choices drag confirm on magnifier on zoom 32 side 1; read 1 at 32; "
                          "magnifier #808080 32 1; show #808080"},
                {"key =", ""},
                {"wheel 5", ""},
                {"key -", "choices drag confirm on magnifier on zoom 16 side 1; read 1 at 16; "
                          "magnifier #808080 16 1; show #808080"},
                {"wheel -3", "choices drag confirm on magnifier on zoom 4 side 1; read 1 at 4; "
                             "magnifier #808080 4 1; show #808080"},
                {"key ctrl+-", "(not used)"}});
    // A side already in force logs nothing, and "side 2" is refused. Shift with a digit still sets
    // the side. While dragging, each change reads again at once at the new side.
    Transcript("the averaged square by key, read at once while picking", "",
               {{"key 5", "choices drag confirm on magnifier on zoom 8 side 5"},
                {"screen #7F7F7F", ""},
                {"press P", "dragging"},
                {"key 9", "choices drag confirm on magnifier on zoom 8 side 9; read 9 at 8; "
                          "magnifier #7F7F7F 8 9; show #7F7F7F"},
                {"key 9", ""},
                {"side 2", "(not used)"},
                {"key shift+3", "choices drag confirm on magnifier on zoom 8 side 3; read 3 at 8; "
                                "magnifier #7F7F7F 8 3; show #7F7F7F"}});
    // Without the magnifier a read carries no zoom and no magnifier is drawn, but zoom changes are
    // still logged. Turning the magnifier on reads and shows at once, at the current zoom 16.
    Transcript("without the magnifier: reads only the square; turned on, it shows at once", "plain",
               {{"screen #202020", ""},
                {"press P", "dragging"},
                {"move P", "read 1; show #202020"},
                {"wheel 1", "choices drag confirm on magnifier off zoom 16 side 1"},
                {"magnifier on", "choices drag confirm on magnifier on zoom 16 side 1; "
                                 "read 1 at 16; magnifier #202020 16 1; show #202020"},
                {"magnifier off", "choices drag confirm on magnifier off zoom 16 side 1; "
                                  "hide magnifier"}});

    // Nudging by the arrow keys.
    Transcript("arrows nudge while picking, ten with Shift, and read at once", "manual",
               {{"screen #010101", ""},
                {"press P", "dragging"},
                {"key Right", "move by 1,0; read 1 at 8; magnifier #010101 8 1; show #010101"},
                {"key shift+Up", "move by 0,-10; read 1 at 8; magnifier #010101 8 1; "
                                 "show #010101"},
                {"stuck", ""},
                {"key Left", "move by -1,0"},
                {"release P", "not dragging; hide magnifier"},
                {"key Down", "(not used)"}});
    // After a nudge, a move to the same picture spot keeps the nudged pointer, so there is no
    // "place". After the release, every move places the pointer, even at a repeated spot.
    Transcript("portal picture: a nudge holds until the pointer shows a place of its own", "manual",
               {{"screen #0F0F0F", ""},
                {"press picture 100,50", "place 100,50; dragging; read 1 at 8; "
                                         "magnifier #0F0F0F 8 1; show #0F0F0F"},
                {"key Right", "move by 1,0; read 1 at 8; magnifier #0F0F0F 8 1; show #0F0F0F"},
                {"move picture 100,50", "read 1 at 8; magnifier #0F0F0F 8 1; show #0F0F0F"},
                {"key Right", "move by 1,0; read 1 at 8; magnifier #0F0F0F 8 1; show #0F0F0F"},
                {"release picture 100,50", "read 1 at 8; magnifier #0F0F0F 8 1; show #0F0F0F; "
                                           "not dragging; hide magnifier"},
                {"move picture 120,60", "place 120,60"},
                {"move picture 120,60", "place 120,60"}});
    // Each P input with a spot places the pointer there first. So every read follows the place on
    // the picture, including the read on release that comes before confirming.
    Transcript("portal: a drag from P follows the pointer on the picture to its release", "",
               {{"screen #00FF00", ""},
                {"press P 10,10", "place 10,10; dragging"},
                {"move P 30,40", "place 30,40; read 1 at 8; magnifier #00FF00 8 1; show #00FF00"},
                {"release P 35,45", "place 35,45; read 1 at 8; magnifier #00FF00 8 1; "
                                    "show #00FF00; not dragging; hide magnifier; leave; "
                                    "apply #00FF00; close accepted"}});

    // Keys that are not the picker's.
    Transcript("keys with Ctrl, and keys of no use, are left to the controls", "",
               {{"key ctrl+C", "(not used)"},
                {"key shift+C", "(not used)"},
                {"key A", "(not used)"},
                {"keyup A", "(not used)"},
                {"key C", "hint nothing to copy"}});
}

void PickerStateMachineTest::transcripts()
{
    // start, inputs and effects come from the data row of the current transcript.
    QFETCH(QString, start);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, effects);
    // With no start words, the transcripts expect drag mode, confirm and magnifier on, zoom 8 and
    // side 1.
    Machine::Choices choices;
    // Skipping empty parts makes an empty start give no words at all, rather than one empty word.
    const QStringList words = start.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.contains(QLatin1String("automatic")))
        choices.mode = Machine::Mode::Automatic;
    // Auto-confirm and the magnifier stay on unless "manual" or "plain" turns them off.
    choices.autoConfirm = !words.contains(QLatin1String("manual"));
    choices.magnifier = !words.contains(QLatin1String("plain"));
    RecordedEffects recorded;
    // The third argument tells whether the screen can be read; "unreadable" is the only start word
    // that makes it false.
    Machine machine(recorded, choices, !words.contains(QLatin1String("unreadable")));
    // Set-up runs before any input and may log. Its log is checked on its own, so it does not leak
    // into the first step.
    machine.SetUp();
    // Set-up says an unreadable screen at once.
    QCOMPARE(recorded.log.join(QStringLiteral("; ")), words.contains(QLatin1String("unreadable"))
                                                          ? QStringLiteral("hint unreadable")
                                                          : QString());
    // Each step starts from an empty log, so the comparison sees only that input's effects.
    for (int i = 0; i < inputs.size(); ++i) {
        recorded.log.clear();
        Input(machine, recorded, inputs[i]);
        // A QFAIL inside Input only left Input. Stopping here keeps later steps from running
        // against a broken transcript.
        if (QTest::currentTestFailed())
            return;
        // Both sides carry the input text, so a mismatch names the step it happened at.
        QCOMPARE(inputs[i] + QStringLiteral(" -> ") + recorded.log.join(QStringLiteral("; ")),
                 inputs[i] + QStringLiteral(" -> ") + effects[i]);
    }
}

void PickerStateMachineTest::stateFollowsTheModeShown()
{
    // What the window reads back from the machine agrees with what it was told to show.
    RecordedEffects recorded;
    // Default choices and a readable screen. SetUp is not called, because these checks need none
    // of its effects.
    Machine machine(recorded, {}, true);
    // Not picking until a mode samples or a drag starts.
    QVERIFY(!machine.Picking());
    machine.ChooseMode(Machine::Mode::Automatic);
    QCOMPARE(machine.CurrentMode(), Machine::Mode::Automatic);
    QVERIFY(machine.SamplingOnTimer());
    QVERIFY(machine.Picking());
    // A drag starts in automatic mode. Choosing drag mode next must keep the drag while it stops
    // the timer.
    machine.PressOnCrosshair(std::nullopt);
    machine.ChooseMode(Machine::Mode::Drag);
    QVERIFY(!machine.SamplingOnTimer());
    QVERIFY(machine.Dragging());
    QVERIFY(machine.Picking());
    // Sample() reads whatever the fake screen holds, so setting the colour here stands for a pixel
    // under the pointer.
    recorded.screen.color = 0x123456;
    machine.Sample();
    QCOMPARE(machine.SampledColor(), std::optional<std::int32_t>(0x123456));
    // F2 returns to drag mode without choosing it: the next opening keeps automatic.
    machine.ChooseMode(Machine::Mode::Automatic);
    // Auto-confirm is off, so the F2 below freezes the colour and switches the mode without
    // closing.
    machine.SetAutoConfirm(false);
    machine.KeyReleased(KeyNamed(QStringLiteral("F2")));
    // CurrentMode is the mode in force, while CurrentChoices().mode is the remembered one; F2
    // makes the two differ.
    QCOMPARE(machine.CurrentMode(), Machine::Mode::Drag);
    QCOMPARE(machine.CurrentChoices().mode, Machine::Mode::Automatic);
    // Still open after F2, since nothing confirmed or cancelled.
    QVERIFY(!machine.Left());
    machine.Cancel();
    QVERIFY(machine.Left());
    QVERIFY(!machine.SamplingOnTimer());
}

// The machine runs without any window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(PickerStateMachineTest)
#include "PickerStateMachineTest.moc"
