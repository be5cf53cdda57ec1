#pragma once

#include "Dialogs.h"

#include <QStringList>
#include <deque>
#include <stdexcept>
#include <vector>

namespace lumetrix {

// Scripted dialogs for tests: each call takes the next queued answer of its kind and records
// what was asked. A call with nothing queued is a test error and throws.
class FakeDialogs final : public Dialogs {
public:
    struct MessageRecord {
        QString text;
        QString title;
        MessageIcon icon;
    };

    std::deque<std::int32_t> colors;          // -1 = cancel
    std::deque<std::optional<QString>> fonts; // nullopt = cancel
    std::deque<std::optional<QString>> openFiles;
    std::deque<std::optional<QString>> saveFiles;
    std::deque<UnsavedAnswer> unsavedAnswers;
    std::deque<bool> restoreAnswers; // true = restore

    int colorCalls = 0;
    int fontCalls = 0;
    QStringList fontLists; // the field texts the font dialog was opened with
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::vector<MessageRecord> messages;
    std::vector<ColorDialogStart> colorStarts;
    QStringList unsavedQuestions;
    QStringList restoreQuestions;
    // What the user does in the open colour dialog before answering (its palette import).
    std::function<void(const ColorDialogStart&)> inColorDialog;

    std::int32_t ChooseColor(QWidget*, const ColorDialogStart& start) override
    {
        ++colorCalls;
        colorStarts.push_back(start);
        if (inColorDialog)
            inColorDialog(start);
        return Take(colors, "colour");
    }
    std::optional<QString> ChooseFont(QWidget*, const QString& fontList) override
    {
        ++fontCalls;
        fontLists << fontList;
        return Take(fonts, "font");
    }
    std::optional<QString> OpenFile(QWidget*, const FileDialogRequest& request) override
    {
        openRequests.push_back(request);
        return Take(openFiles, "open-file");
    }
    std::optional<QString> SaveFile(QWidget*, const FileDialogRequest& request) override
    {
        saveRequests.push_back(request);
        return Take(saveFiles, "save-file");
    }
    void Message(QWidget*, const QString& text, const QString& title, MessageIcon icon) override
    {
        messages.push_back({text, title, icon});
    }
    UnsavedAnswer AskUnsaved(QWidget*, const QString& text) override
    {
        unsavedQuestions << text;
        return Take(unsavedAnswers, "unsaved-changes");
    }
    bool AskRestore(QWidget*, const QString& text) override
    {
        restoreQuestions << text;
        return Take(restoreAnswers, "restore");
    }

private:
    template <typename T> static T Take(std::deque<T>& queue, const char* what)
    {
        if (queue.empty())
            throw std::logic_error(std::string("no scripted answer for the ") + what + " dialog");
        T answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
};

} // namespace lumetrix
