#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace qlb {

// The user's settings, in one file of the user's configuration folder. Each change is written
// at once, the whole file, so that a crash loses none. A file that cannot be read is never a
// reason not to start: its settings count as unset, and the next change writes it anew.
class UserSettings {
  public:
    // settings.conf in the program's folder of $XDG_CONFIG_HOME, by default ~/.config.
    static QString defaultPath();

    explicit UserSettings(QString path = defaultPath());

    const QString& path() const { return path_; }
    // Unset, or set to something else, gives nothing.
    std::optional<int> integer(const QString& key) const;
    void setInteger(const QString& key, int value);
    std::optional<QString> text(const QString& key) const;
    void setText(const QString& key, const QString& value);

    // What went wrong with the file, reading it or writing it, the first time: given once, so
    // that the user is told once however often it fails.
    std::optional<QString> takeTrouble();

  private:
    void read();
    void write(const QString& key, const QVariant& value);
    void troubleOnce(const QString& trouble);

    QString path_;
    std::unique_ptr<QSettings> settings_;
    // The file could not be read: the next change replaces it rather than adding to it.
    bool unreadable_ = false;
    std::optional<QString> trouble_;
    bool troubleTold_ = false;
};

}  // namespace qlb
