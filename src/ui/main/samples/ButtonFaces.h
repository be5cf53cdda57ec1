#pragma once

#include "ui/toolkit/ButtonFaceRenderer.h"
#include "ui/toolkit/PictureButton.h"

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace lumetrix {

class DrawingBoard;

// The faces the main window's command buttons wear, beside each button's own caption; buttons
// of one face share a picture.
enum class ButtonFace {
    Pointer,    // the pointer-file tools
    SaveAll,    // 保存所有
    About,      // 关于...
    ViewCode,   // 查看源码
    Look,       // 预览效果
    Palette,    // colour dialog beside a colour field
    Pipette,    // screen picker beside a colour field
    Font,       // the font tools
    SaveCss,    // 保存...
    Copy,       // 复制
    SaveScheme, // 保存方案
    OpenScheme, // 打开方案
    Export,     // 导出
};

// The painted faces of the main window's buttons. The layout hands each button over with its
// face as it creates it; painting covers the buttons handed over so far, so the first page
// can be painted before the others exist.
class ButtonFaces {
public:
    void Add(PictureButton* button, ButtonFace face);
    // UD: one caption while the notes are out of view, the other while they cover the code.
    void AddNotesToggle(PictureButton* button, const QString& codeCaption,
                        const QString& notesCaption)
    {
        m_notesToggle = button;
        m_toggleCaptions = {codeCaption, notesCaption};
    }

    // Paints the faces in `states` that the buttons on `page` do not have yet, on the hidden
    // `scratch`.
    void Paint(DrawingBoard& scratch, std::initializer_list<FaceState> states, const QWidget& page);

private:
    std::vector<std::pair<PictureButton*, ButtonFace>> m_buttons;
    PictureButton* m_notesToggle = nullptr;
    std::pair<QString, QString> m_toggleCaptions;
    // What each face shows (its icon drawn from its file), kept for the pages painted later.
    std::map<ButtonFace, FaceSpec> m_specs;
};

} // namespace lumetrix
