// The code page: rebuild on showing, copy, save as a style sheet, and the notes slide.
#include "ui/main/pages/CodePage.h"

#include "model/CodeStyle.h"
#include "model/StyleDocument.h"
#include "model/TextCodec.h"
#include "scheme/SafeFile.h"
#include "ui/dialogs/CssSave.h"
#include "ui/main/pages/CodeStyleChoice.h"
#include "ui/main/pages/FormLayout.h"
#include "ui/main/pages/UsageNotes.h"
#include "ui/main/samples/ButtonFaces.h"
#include "ui/toolkit/Hint.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/Utf8.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>

namespace lumetrix {

using form::Named;

namespace {

// Shared by the save dialog's title and the failure message box's title.
const QString kSaveTitle = QStringLiteral("保存为CSS文件....");

// Where MoveTo rests: out of view below the code box, or exactly over it.
constexpr int kNotesShown = 4;
// The slide down runs four pixels past the hidden place, then snaps back to it.
constexpr int kNotesHidden = 309;
constexpr int kNotesSlideEnd = 313;

} // namespace

CodePage::CodePage(QWidget* page, Dialogs& dialogs, const StyleDocument& document,
                   ButtonFaces& faces)
    : QObject(page), m_page(page), m_dialogs(dialogs), m_document(document)
{
    // The code box and the notes box are both 421 by 297. The notes start just below the code,
    // inside the same 427 by 304 box.
    QWidget* box = form::PageBox(page, "图片框5", 427, 304);

    m_code = Named(new QPlainTextEdit(box), "Code");
    m_code->setAccessibleName(QStringLiteral("全部代码"));
    SetHint(m_code, "代码查看。");
    m_code->setGeometry(5, 4, 421, 297);
    m_code->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_code->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_code->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_moveTo = Named(new QPlainTextEdit(box), "MoveTo");
    m_moveTo->setAccessibleName(QStringLiteral("使用说明"));
    m_moveTo->setGeometry(5, 308, 421, 297);
    m_moveTo->setReadOnly(true);
    m_moveTo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_moveTo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_moveTo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A light grey base sets the read-only notes apart from the editable code.
    QPalette notes = m_moveTo->palette();
    notes.setColor(QPalette::Base, QColor(0xEC, 0xEC, 0xEC));
    m_moveTo->setPalette(notes);

    // The button row sits just above the strip at the bottom of the page.
    const int y = 326 - form::kStripHeight;
    // Buttons are parented to the page, not to the picture box, so their places are in page
    // coordinates.
    const auto button = [page](const char* name, std::string_view caption, QRect place) {
        auto* created = Named(new PictureButton(Utf8(caption), page), name);
        created->setGeometry(place);
        return created;
    };
    auto* save = button("SaveCss", "保存...", {7, y, 73, 21});
    SetHint(save, "保存为CSS文件。");
    faces.Add(save, ButtonFace::SaveCss);
    auto* copy = button("Copycss", "复制", {95, y, 73, 21});
    SetHint(copy, "复制代码到系统剪贴板。");
    faces.Add(copy, ButtonFace::Copy);
    m_ud = button("UD", kCodeCaption, {379, y, 48, 21});
    SetHint(m_ud, "切换查看内容。");
    m_ud->setCheckable(true);
    // The notes toggle gets both captions, so the button look can follow UD's checked state.
    faces.AddNotesToggle(m_ud, Utf8(kCodeCaption), Utf8(kNotesCaption));
    m_styleChoice = new CodeStyleChoice(page, 178, y, 144, 21);
    m_export = button("ExportColors", "导出", {326, y, 49, 21});
    SetHint(m_export, "导出各颜色，供其他程序使用。");
    m_export->setAccessibleName(QStringLiteral("导出颜色"));
    faces.Add(m_export, ButtonFace::Export);
    // Parented to the export button, so Qt deletes the menu with it.
    m_exportMenu = new QMenu(m_export);
    m_exportMenu->setObjectName(QStringLiteral("ExportMenu"));
    m_exportMenu->setAccessibleName(QStringLiteral("导出颜色"));
    // One action per export format. The format is captured by value, so each action exports its
    // own format.
    for (const ExportItem& item : ExportItems()) {
        QAction* action = m_exportMenu->addAction(Utf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setStatusTip(Utf8(item.hint));
        const ColorExport::Format format = item.format;
        connect(action, &QAction::triggered, this, [this, format] { Export(format); });
    }
    // The window's hints live in panel 0, which Qt's status tips of a menu do not reach.
    connect(m_exportMenu, &QMenu::hovered, this,
            [this](QAction* action) { Q_EMIT Said(action->statusTip()); });
    connect(m_export, &PictureButton::clicked, this, [this] {
        // Above the button and ending with it: below and right of it the window ends.
        const QSize size = m_exportMenu->sizeHint();
        // The menu's right edge lines up with the button's right edge, and its bottom meets the
        // button's top. A 49-pixel button and a 150-pixel menu give x = -101.
        m_exportMenu->popup(
            m_export->mapToGlobal(QPoint(m_export->width() - size.width(), -size.height())));
    });
    // The page is shown while the choice changes: it follows at once.
    connect(m_styleChoice, &CodeStyleChoice::Changed, this, &CodePage::Rebuild);

    connect(save, &PictureButton::clicked, this, &CodePage::Save);
    connect(copy, &PictureButton::clicked, this, &CodePage::Copy);
    // Qt emits toggled before clicked, so the caption and the checked state have already flipped
    // when SlideNotes runs.
    connect(m_ud, &PictureButton::toggled, this,
            [this](bool pressed) { m_ud->setText(Utf8(pressed ? kNotesCaption : kCodeCaption)); });
    connect(m_ud, &PictureButton::clicked, this, &CodePage::SlideNotes);
}

void CodePage::Rebuild()
{
    // Any hand edits in the code box are replaced.
    m_code->setPlainText(QString::fromStdString(BuildCodePage(m_document.Settings(), Style())));
}

CodeStyle CodePage::Style() const
{
    return m_styleChoice->Style();
}

void CodePage::ShowNotes()
{
    m_moveTo->setPlainText(QString::fromStdString(UsageNotes()));
}

void CodePage::Copy()
{
    const QString text = m_code->toPlainText();
    // Text before the first "<!--" is left off. Without that marker, the whole text is copied.
    const qsizetype first = text.indexOf(QStringLiteral("<!--"));
    const QString part = first >= 0 ? text.mid(first) : text;
    // The edit box hands back LF line ends; the code is CR LF everywhere else.
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(TextCodec::ToCrLf(part.toStdString())));
    Q_EMIT Copied();
}

CssSaveForm CodePage::SaveForm()
{
    // The dialog request gives the title, the filter and the default suffix. A builder makes the
    // failure message from the path and the reason. Then come the message box's title and its
    // icon.
    return {{kSaveTitle, QStringLiteral("CSS文件 (*.css *.CSS)"), QStringLiteral("CSS")},
            [](const QString& path, const QString& reason) {
                return QStringLiteral("文件:\"") + path + QStringLiteral("\"保存失败（") + reason +
                       QStringLiteral("）。");
            },
            kSaveTitle,
            MessageIcon::Error};
}

void CodePage::Save()
{
    // The style sheet as the fields say now, whatever the code box was edited to.
    SaveCssFile(m_dialogs, m_page->window(), SaveForm(),
                BuildCssFile(m_document.Settings(), Style()));
}

std::vector<CodePage::ExportItem> CodePage::ExportItems()
{
    using ColorExport::Format;
    const QString css = QStringLiteral("CSS文件 (*.css *.CSS)");
    return {
        {Format::CssVars,
         "ExportCssVars",
         "CSS自定义属性(&C)...",
         "导出为CSS自定义属性（:root）。",
         {QStringLiteral("导出为CSS自定义属性...."), css, QStringLiteral("css"),
          FileFolderKind::StyleSheets}},
        {Format::CssVarsCode,
         "ExportCssVarsCode",
         "标准CSS，颜色用var()(&V)...",
         "导出颜色用var()引用自定义属性的标准CSS代码。",
         {QStringLiteral("导出为标准CSS（var()）...."), css, QStringLiteral("css"),
          FileFolderKind::StyleSheets}},
        {Format::Dtcg,
         "ExportDtcg",
         "设计令牌 DTCG(&D)...",
         "导出为设计令牌文件（DTCG JSON）。",
         {QStringLiteral("导出为设计令牌...."),
          QStringLiteral("设计令牌文件 (*.tokens.json *.json)"), QStringLiteral("tokens.json"),
          FileFolderKind::Palettes}},
        {Format::Gpl,
         "ExportGpl",
         "GIMP调色板(&G)...",
         "导出为GIMP调色板（Inkscape、Krita也能打开）。",
         {QStringLiteral("导出为GIMP调色板...."), QStringLiteral("GIMP调色板 (*.gpl *.GPL)"),
          QStringLiteral("gpl"), FileFolderKind::Palettes}},
    };
}

void CodePage::Export(ColorExport::Format format)
{
    const std::vector<ExportItem> items = ExportItems();
    // This needs ExportItems to list the formats in the enum's order, because the format value is
    // used as the index.
    const ExportItem& item = items[static_cast<std::size_t>(format)];
    QWidget* window = m_page->window();
    const std::optional<QString> path = m_dialogs.SaveFile(window, item.dialog);
    // A cancelled dialog exports nothing and says nothing.
    if (!path)
        return;
    // A palette is named after its file, as GIMP names the palettes it saves.
    QString name = QFileInfo(*path).fileName();
    // The search for a dot starts at the second character. So "web.tokens.json" gives "web" and
    // ".dark.gpl" gives ".dark". A name without a dot gives indexOf -1, and left(-1) keeps the
    // whole name.
    name = name.left(name.indexOf(QLatin1Char('.'), 1));
    const ColorExport::Output output =
        ColorExport::Write(format, m_document.Settings(), name.toStdString());
    // The path is converted to the local file system's encoding before it is written.
    const FileResult written = SafeFile::Write(QFile::encodeName(*path).toStdString(), output.text);
    // On failure the user sees a message box and panel 0 gets no text.
    if (!written) {
        m_dialogs.Message(window,
                          QStringLiteral("文件:\"") + *path + QStringLiteral("\"保存失败（") +
                              QString::fromStdString(written.ChineseReason()) +
                              QStringLiteral("）。"),
                          item.dialog.title, MessageIcon::Error);
        return;
    }
    QString said = Utf8(kExported);
    // Colours that this format cannot store are named by their field's subject and joined with "、"
    // after the success text.
    if (!output.leftOut.empty()) {
        QStringList names;
        for (const ColorExport::LeftOut& left : output.leftOut)
            names << Utf8(Info(left.field).view.buttonSubject);
        said += QStringLiteral("未导出（不是此格式能存放的颜色）：") +
                names.join(QStringLiteral("、")) + QStringLiteral("。");
    }
    Q_EMIT Said(said);
}

void CodePage::SlideNotes()
{
    // Pending events run after every step so that the box is seen to move; they may close
    // the window or start the opposite slide inside this one.
    QPointer<CodePage> alive(this);
    // Moves the notes box one step and runs pending events. It returns false once the page is
    // gone, which stops the slide.
    const auto moveTo = [this, &alive](int top) {
        m_moveTo->move(m_moveTo->x(), top);
        QCoreApplication::processEvents();
        return !alive.isNull();
    };
    if (m_ud->isChecked()) {
        // Slides up one pixel per step, from the hidden place to over the code.
        for (int top = kNotesHidden; top >= kNotesShown; --top) {
            if (!moveTo(top))
                return;
        }
    } else {
        // Slides down past the hidden place to kNotesSlideEnd.
        for (int top = kNotesShown; top <= kNotesSlideEnd; ++top) {
            if (!moveTo(top))
                return;
        }
        // After sliding down, the box settles at the hidden place.
        m_moveTo->move(m_moveTo->x(), kNotesHidden);
    }
}

} // namespace lumetrix
