/*
 * Builds the picture box that every section page lays its controls in, and the parts the pages
 * share: the column of four scheme commands, the sample drawing at the box's corner and the
 * append/replace font pair. A derived page's constructor runs this base constructor first, so
 * Box() is ready for its own controls. It then calls BuildCommands once; until that call Buttons()
 * holds only null pointers. Every widget made here has the box as its Qt parent and is deleted
 * with it.
 */
#include "ui/main/pages/SectionPage.h"

#include "scheme/SchemeCommands.h"
#include "ui/main/access/Hints.h"
#include "ui/main/pages/FormLayout.h"
#include "ui/main/pages/PageKit.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/Utf8.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace lumetrix {

namespace {

using form::Named;

constexpr int kBoxWidth = 431;
constexpr int kBoxHeight = 329;

constexpr std::string_view kViewCodeCaption = "查看源码";
constexpr std::string_view kLookCaption = "预览效果";
constexpr std::string_view kSaveHint = "保存本配色方案...";
constexpr std::string_view kOpenHint = "打开配色方案...";
constexpr std::string_view kViewCodeHint = "查看配置方案源代码...";
constexpr std::string_view kLookHint = "预览设置方案效果...";
constexpr std::string_view kFontAppend = "设置字体添加方式（追加）。";
constexpr std::string_view kFontReplace = "设置字体添加方式（替代）。";

constexpr int kCommandWidth = 79;
constexpr int kCommandHeight = 24;

} // namespace

// m_box is set in the initialiser list, so it exists before any member of a derived page asks for
// Box().
SectionPage::SectionPage(Section section, QWidget* page, const char* boxName)
    : m_section(section), m_box(form::PageBox(page, boxName, kBoxWidth, kBoxHeight))
{
    SetHint(m_box, kReadyHint);
}

void SectionPage::BuildCommands(PageKit& kit, const char* prefix,
                                const std::array<QRect, 4>& places)
{
    // Each name is a temporary std::string; its c_str() pointer lives until the end of the full
    // expression that holds the Button call.
    const auto name = [prefix](const char* suffix) {
        return std::string(prefix) + suffix;
    };
    // The cast maps a Section to the SchemeKind of the same underlying value, so the save and open
    // captions follow the page's section.
    const auto kind = static_cast<SchemeKind>(m_section);
    // places is read in the order save, open, view code, look; for example the prefix "Link" gives
    // the names LinkSaveSrc, LinkOpenSrc, LinkGetCode and LinkLook.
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

QRect SectionPage::CommandAt(int x, int y)
{
    // Every command has the same 79 by 24 size, so only the top-left corner varies between pages.
    return {x, y, kCommandWidth, kCommandHeight};
}

DrawingBoard* SectionPage::SampleBoard(const char* name, int width, int height,
                                       std::string_view hint, std::string_view shows) const
{
    auto* board = Named(new DrawingBoard(m_box), name);
    board->SetBoardSize(width, height);
    board->move(4, 3);
    SetHint(board, hint);
    // Its hint speaks of clicking on it, which the keyboard cannot do: it is described by what
    // it shows.
    board->setAccessibleDescription(Utf8(shows));
    board->setFocusPolicy(Qt::NoFocus);
    return board;
}

QRadioButton* SectionPage::FontChoice(const char* prefix, int y, int replaceX,
                                      int replaceWidth) const
{
    auto* add = Named(new QRadioButton(QStringLiteral("添加到字体列表末"), m_box),
                      (std::string(prefix) + "Add").c_str());
    add->setGeometry(5, y, 120, 13);
    // Append starts checked, so a page whose pair is never touched adds its fonts at the end of
    // the list.
    add->setChecked(true);
    SetHint(add, kFontAppend);
    auto* replace = Named(new QRadioButton(QStringLiteral("替代现有字体列表"), m_box),
                          (std::string(prefix) + "RelpAll").c_str());
    replace->setGeometry(replaceX, y, replaceWidth, 13);
    SetHint(replace, kFontReplace);
    // The group, owned by the box, makes the two buttons exclusive: checking replace unchecks
    // append. Returning only append is enough for the caller, because replace is chosen exactly
    // when append is not.
    auto* group = new QButtonGroup(m_box);
    group->addButton(add);
    group->addButton(replace);
    return add;
}

} // namespace lumetrix
