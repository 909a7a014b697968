#include "report/ui/contents_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include "core/ui/dynamic.h"
#include "report/report_contents.h"
#include "store/workspace.h"

namespace quillon {
namespace {

template <typename Button>
Button* Named(Button* button, const QString& name) {
    button->setObjectName(name);
    return button;
}

}  // namespace

ContentsDialog::ContentsDialog(Workspace& workspace, std::function<void()> open_preview,
                               QWidget* parent)
    : QDialog(parent), workspace_(workspace) {
    setObjectName("Form13");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(workspace.Translate_text("Report contents"));
    const Trailer& trailer = workspace.configuration().trailer();

    auto* kind = new QGroupBox;
    kind->setObjectName("Frame3D1");
    auto* kind_row = new QHBoxLayout(kind);
    summary_ =
        Named(new QRadioButton(workspace.Translate_text("Summary")), QString("Option3D1(0)"));
    auto* custom =
        Named(new QRadioButton(workspace.Translate_text("Custom")), QString("Option3D1(1)"));
    kind_row->addWidget(summary_);
    kind_row->addWidget(custom);
    (trailer.report_summary_only.Is_on() ? summary_ : custom)->setChecked(true);

    auto* include = new QGroupBox(workspace.Translate_text("Include") + "...");
    include->setObjectName("Frame3D3");
    auto* include_row = new QHBoxLayout(include);
    title_ = Named(new QCheckBox(workspace.Translate_text("Title")), "Check3D2");
    comments_ = Named(new QCheckBox(workspace.Translate_text("Comments")), "Check3D3");
    title_->setChecked(trailer.report_title_flag.Is_on());
    comments_->setChecked(trailer.report_comments_flag.Is_on());
    include_row->addWidget(title_);
    include_row->addWidget(comments_);

    // The groups stand one under the other with no gap, so that each makes the frame and the
    // dialog one box taller.
    auto* groups = new QGroupBox;
    groups->setObjectName("Frame3D2");
    auto* group_column = new QVBoxLayout(groups);
    group_column->setSpacing(0);
    const QStringList& names = workspace.configuration().database().group_names;
    for (qsizetype group = 0; group < Reported_group_count(workspace.configuration()); ++group) {
        auto* box = Named(new QCheckBox(Without_mnemonic(workspace.Translate_text(names[group]))),
                          QString("Check3D1(%1)").arg(group));
        box->setChecked(trailer.group_include.value(group).Is_on());
        group_column->addWidget(box);
        groups_ << box;
    }

    connect(summary_, &QRadioButton::toggled, this, &ContentsDialog::Follow_summary);
    Follow_summary();

    // Preview, Cancel and OK stand in this order whatever the platform's custom.
    const auto button = [&](const char* text, const char* name) {
        return Named(new QPushButton(workspace.Translate_text(text)), name);
    };
    QPushButton* preview = button("Preview", "Command3D3");
    QPushButton* cancel = button("Cancel", "Command3D1");
    QPushButton* ok = button("OK", "Command3D2");
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* each : {preview, cancel, ok})
        buttons->addWidget(each);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, [this] {
        Store();
        accept();
    });
    connect(preview, &QPushButton::clicked, this, [this, open_preview = std::move(open_preview)] {
        Store();
        accept();
        open_preview();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(kind);
    layout->addWidget(include);
    layout->addWidget(groups);
    layout->addLayout(buttons);
}

void ContentsDialog::Follow_summary() {
    // The ticks stay, for a return to a custom report.
    for (QCheckBox* box : groups_)
        box->setEnabled(!summary_->isChecked());
}

void ContentsDialog::Store() {
    Trailer& trailer = workspace_.configuration().trailer();
    Trailer chosen = trailer;
    if (chosen.group_include.size() < groups_.size())
        chosen.group_include.resize(groups_.size());
    for (qsizetype group = 0; group < groups_.size(); ++group)
        chosen.group_include[group] = groups_[group]->isChecked();
    chosen.report_summary_only = summary_->isChecked();
    chosen.report_title_flag = title_->isChecked();
    chosen.report_comments_flag = comments_->isChecked();

    // A file may hold another word than the -1 and 0 written here: storing over it is a change.
    const bool changed = chosen.group_include != trailer.group_include ||
                         chosen.report_summary_only != trailer.report_summary_only ||
                         chosen.report_title_flag != trailer.report_title_flag ||
                         chosen.report_comments_flag != trailer.report_comments_flag;
    trailer = chosen;
    if (changed)
        workspace_.Set_changes_made();
}

}  // namespace quillon
