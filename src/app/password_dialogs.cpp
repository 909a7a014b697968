#include "app/password_dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace quillon {
namespace {

class PasswordForm : public QDialog {
public:
    PasswordForm(QWidget* parent, Translator& translator, const char* name)
        : QDialog(parent), translator_(translator) {
        setObjectName(name);
        setWindowTitle(translator.Translate_text("Start-up password"));
        form->setSizeConstraint(QLayout::SetFixedSize);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }

    QLineEdit* Add_masked_box(const char* name, const char* label) {
        auto* box = new QLineEdit;
        box->setObjectName(name);
        box->setEchoMode(QLineEdit::Password);
        box->setMinimumWidth(200);
        form->addRow(translator_.Translate_text(label), box);
        return box;
    }

    int Ask() {
        form->addRow(buttons);
        return exec();
    }

    QFormLayout* form = new QFormLayout(this);
    QDialogButtonBox* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

private:
    Translator& translator_;
};

}  // namespace

PasswordAnswer Ask_password(QWidget* parent, Translator& translator, const Settings& settings) {
    constexpr int read_only_result = QDialog::Accepted + 1;

    PasswordForm dialog(parent, translator, "Form3");
    const QLineEdit* password = dialog.Add_masked_box("password", "Password");
    QPushButton* read_only = dialog.buttons->addButton(translator.Translate_text("Read Only"),
                                                       QDialogButtonBox::ActionRole);
    read_only->setObjectName("read_only");
    QObject::connect(read_only, &QPushButton::clicked, &dialog,
                     [&] { dialog.done(read_only_result); });

    switch (dialog.Ask()) {
        case QDialog::Accepted:
            return settings.Password_is(password->text()) ? PasswordAnswer::right
                                                          : PasswordAnswer::wrong;
        case read_only_result:
            return PasswordAnswer::read_only;
        default:
            return PasswordAnswer::cancelled;
    }
}

std::optional<Settings> Ask_new_password(QWidget* parent, Translator& translator,
                                         Settings settings) {
    PasswordForm dialog(parent, translator, "password_setup");
    auto* enabled = new QCheckBox(translator.Translate_text("Ask for a password at start-up"));
    enabled->setObjectName("enabled");
    enabled->setChecked(settings.password_enabled);
    dialog.form->addRow(enabled);

    QLineEdit* password = dialog.Add_masked_box("password", "New password");
    const QLineEdit* again = dialog.Add_masked_box("password_again", "New password again");
    if (!settings.password_hash.isEmpty())
        password->setPlaceholderText(translator.Translate_text("Unchanged"));

    const auto allow_ok = [&] {
        const bool has_password = !password->text().isEmpty() || !settings.password_hash.isEmpty();
        dialog.buttons->button(QDialogButtonBox::Ok)
            ->setEnabled(password->text() == again->text() &&
                         (has_password || !enabled->isChecked()));
    };
    QObject::connect(enabled, &QCheckBox::toggled, &dialog, allow_ok);
    QObject::connect(password, &QLineEdit::textChanged, &dialog, allow_ok);
    QObject::connect(again, &QLineEdit::textChanged, &dialog, allow_ok);
    allow_ok();

    if (dialog.Ask() != QDialog::Accepted)
        return std::nullopt;
    settings.password_enabled = enabled->isChecked();
    if (!password->text().isEmpty())
        settings.Set_password(password->text());
    return settings;
}

}  // namespace quillon
