#pragma once

#include <QObject>

#include "core/translator.h"

namespace quillon {

enum class Access { read_only, full };

/// What a page needs of its surroundings, whichever store its records are in.
class EditContext : public QObject {
    Q_OBJECT

public:
    EditContext(Translator& translator, Access access) : translator_(translator), access_(access) {}

    QString Translate_text(const QString& english) const {
        return translator_.Translate_text(english);
    }
    Translator& translator() const { return translator_; }

    bool full_access() const { return access_ == Access::full; }

    bool changes_made() const { return changes_made_; }
    void Set_changes_made(bool changes_made = true);

    /// Stores text that was typed but not yet entered. Whatever reads or replaces the records,
    /// or changes which of them a page shows, calls this first.
    void Commit_pending_edit() { Q_EMIT commit_requested(); }

    /// Brings a page up by its name, loading it first if it is in no page set.
    void Open_page(const QString& name) { Q_EMIT open_page_requested(name); }
    /// Loads a page that is in no page set and brings it up; one already loaded is left as it
    /// is, behind other pages or not.
    void Load_page(const QString& name) { Q_EMIT load_page_requested(name); }
    /// Starts a page afresh, at its first item, if it is loaded.
    void Reload_page(const QString& name) { Q_EMIT reload_page_requested(name); }
    /// Activates every loaded page, as a load does, without bringing any up.
    void Activate_all_pages() { Q_EMIT activation_requested(); }
    /// Unloads a page if it is loaded.
    void Close_page(const QString& name) { Q_EMIT close_page_requested(name); }

Q_SIGNALS:
    /// Values changed: whatever shows them should look again.
    void records_changed();
    /// Another configuration has taken the place of the last.
    void configuration_loaded();
    void changes_made_changed();

    void commit_requested();
    void activation_requested();
    void open_page_requested(const QString& name);
    void load_page_requested(const QString& name);
    void reload_page_requested(const QString& name);
    void close_page_requested(const QString& name);

private:
    Translator& translator_;
    Access access_;
    bool changes_made_ = false;
};

}  // namespace quillon
