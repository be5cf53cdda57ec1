#pragma once

// Resource paths of the pictures on the button faces, the About logo and the program icon.
// Link the lumetrix-icons target to have them in the program.
namespace lumetrix::icons {

inline constexpr char kAboutA[] = ":/icons/about-a.svg";             // the letter A with "?"
inline constexpr char kArrowPointer[] = ":/icons/arrow-pointer.svg"; // pointer-file buttons
inline constexpr char kCross[] = ":/icons/cross.svg";                // red cross, 19 × 18
inline constexpr char kDiskette[] = ":/icons/diskette.svg";
inline constexpr char kDiskettes[] = ":/icons/diskettes.svg"; // save all
inline constexpr char kDoorExit[] = ":/icons/door-exit.svg";  // close
inline constexpr char kFolderOpen[] = ":/icons/folder-open.svg";
inline constexpr char kFontTT[] = ":/icons/font-tt.svg";
inline constexpr char kLogo[] = ":/icons/logo.svg";                    // About banner, 88 × 31
inline constexpr char kAppIcon[] = ":/icons/lumetrix.svg";             // window icon
inline constexpr char kPageMagnifier[] = ":/icons/page-magnifier.svg"; // preview, 16 × 15
inline constexpr char kPalette[] = ":/icons/palette.svg";              // colour dialog
inline constexpr char kPipette[] = ":/icons/pipette.svg";              // screen picker, 23 × 24
inline constexpr char kTick[] = ":/icons/tick.svg";                    // green tick, 18 × 18
inline constexpr char kTriangleDown[] = ":/icons/triangle-down.svg";   // 18 × 18
inline constexpr char kTriangleUp[] = ":/icons/triangle-up.svg";       // 18 × 18
inline constexpr char kTwoPages[] = ":/icons/two-pages.svg";           // copy
inline constexpr char kWindowText[] = ":/icons/window-text.svg";       // view source

inline constexpr const char* kAll[] = {
    kAboutA,     kArrowPointer, kCross,        kDiskette,   kDiskettes,     kDoorExit,
    kFolderOpen, kFontTT,       kLogo,         kAppIcon,    kPageMagnifier, kPalette,
    kPipette,    kTick,         kTriangleDown, kTriangleUp, kTwoPages,      kWindowText,
};

} // namespace lumetrix::icons
