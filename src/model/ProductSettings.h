#pragma once

#include <string_view>

// The maker's own data that the program shows or writes: filled in here, nowhere else.
// The addresses use reserved example domains until the product has real ones.
namespace lumetrix::ProductSettings {

inline constexpr std::string_view MakerName = "Lumetrix项目组";
inline constexpr std::string_view MakerEmail = "lumetrix@example.org";
inline constexpr std::string_view MakerHomepage = "https://lumetrix.example.org";
inline constexpr std::string_view MakerMessenger = "lumetrix";
inline constexpr std::string_view OwnershipNotice = "(C) 2024 Lumetrix项目组 保留所有权利";

// The second and third header comment lines of the code viewer's text.
inline constexpr std::string_view CodeHeaderHomepage = MakerHomepage;
inline constexpr std::string_view CodeHeaderEmail = MakerEmail;

} // namespace lumetrix::ProductSettings
