#include "report/ui/title_page.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include "core/ui/kit.h"
#include "store/workspace.h"

namespace quillon {
namespace {

// toPlainText() would turn a no-break space into an ordinary one.
QString Comments_in(const QPlainTextEdit& box) {
    return box.document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, "\r\n")
        .replace(QChar::LineSeparator, "\r\n");
}

}  // namespace

TitlePage::TitlePage(Workspace& workspace) : Page(workspace, "Form11", "Comments and title") {
    Trailer& trailer = workspace.configuration().trailer();

    const auto show_comments = [&](QPlainTextEdit& box) {
        const QSignalBlocker no_edit(box);
        if (Comments_in(box) != trailer.config_comments)
            box.setPlainText(trailer.config_comments);
    };
    const auto set_up_comments = [&, this](QPlainTextEdit& box) {
        box.setReadOnly(!workspace.full_access());
        box.setTabChangesFocus(true);
        connect(&box, &QPlainTextEdit::textChanged, this, [&, this] {
            const QString typed = Comments_in(box);
            Edit([&] { trailer.config_comments = typed; });
        });
    };

    Name_ok_button("Command3d1");
    const char* const title = "Title";
    const char* const comments = "Comments";
    Lay_out(
        Rows{
            Note(title),
            Entry(
                "Text2", [&] { return trailer.config_title; },
                [&](const QString& title) { trailer.config_title = title; })
                .Captioned_by(title)
                .Storing_every_edit()
                // Only a change of the title is an edit.
                .Only_edits_mark_change()
                .Max_length(longest_title)
                .Width(longest_title * 3 / 2),
            Note(comments),
            Custom<QPlainTextEdit>("Text1", show_comments, set_up_comments).Captioned_by(comments)},
        {Button("Command3d2", "Clear", [&, this] {
             // Emptying comments that are empty already changes nothing.
             if (!trailer.config_comments.isEmpty())
                 Edit([&] { trailer.config_comments.clear(); });
         }).Enabled_when([&] { return workspace.full_access(); })});
}

}  // namespace quillon
