#include "ui/main/pages/SectionPage.h"

#include "ui/main/pages/FormLayout.h"
#include "ui/main/access/Hints.h"
#include "ui/main/pages/PageKit.h"
#include "scheme/SchemeCommands.h"

namespace lumetrix {

namespace {

constexpr int kBoxWidth = 431;
constexpr int kBoxHeight = 329;

constexpr std::string_view kViewCodeCaption = "查看源码";
constexpr std::string_view kLookCaption = "预览效果";
constexpr std::string_view kSaveHint = "保存本配色方案...";
constexpr std::string_view kOpenHint = "打开配色方案...";
constexpr std::string_view kViewCodeHint = "查看配置方案源代码...";
constexpr std::string_view kLookHint = "预览设置方案效果...";

} // namespace

SectionPage::SectionPage(Section section, QWidget* page, const char* boxName)
    : m_section(section), m_box(form::PageBox(page, boxName, kBoxWidth, kBoxHeight))
{
    SetHint(m_box, kReadyHint);
}

void SectionPage::BuildCommands(PageKit& kit, const char* prefix,
                                const std::array<QRect, 4>& places)
{
    const auto name = [prefix](const char* suffix) {
        return std::string(prefix) + suffix;
    };
    const auto kind = static_cast<SchemeKind>(m_section);
    m_commands.save = kit.Button(m_box, name("SaveSrc").c_str(),
                                 SchemeButtonFor(SchemeAction::Save, kind).caption, places[0],
                                 ButtonFace::SaveScheme, kSaveHint);
    m_commands.open = kit.Button(m_box, name("OpenSrc").c_str(),
                                 SchemeButtonFor(SchemeAction::Open, kind).caption, places[1],
                                 ButtonFace::OpenScheme, kOpenHint);
    m_commands.viewCode = kit.Button(m_box, name("GetCode").c_str(), kViewCodeCaption, places[2],
                                     ButtonFace::ViewCode, kViewCodeHint);
    m_commands.look = kit.Button(m_box, name("Look").c_str(), kLookCaption, places[3],
                                 ButtonFace::Look, kLookHint);
}

} // namespace lumetrix
