#pragma once

#include <string_view>

// The maker's own data that the program shows or writes: filled in here, nowhere else.
// The addresses use the reserved .example domain until the product has real ones.
namespace lumetrix::ProductSettings {

inline constexpr std::string_view MakerName = "Lumetrix 开发组";
inline constexpr std::string_view MakerEmail = "author@lumetrix.example";
inline constexpr std::string_view MakerHomepage = "https://lumetrix.example/";
inline constexpr std::string_view MakerMessenger = "lumetrix";
inline constexpr std::string_view OwnershipNotice = "(C) 2024 Lumetrix 开发组 版权所有";

// The second and third header comment lines of the code viewer's text.
inline constexpr std::string_view CodeHeaderHomepage = MakerHomepage;
inline constexpr std::string_view CodeHeaderEmail = MakerEmail;

} // namespace lumetrix::ProductSettings
