#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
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

    // What went wrong with the file since the last call: the first failure to read it and the
    // first to write it, each given once, so that the user is told once however often it fails.
    QStringList takeTroubles();

  private:
    enum class Trouble { Reading, Writing };

    void read();
    void write(const QString& key, const QVariant& value);
    void troubleOnce(Trouble kind, const QString& text);

    QString path_;
    std::unique_ptr<QSettings> settings_;
    // The file could not be read: the next change replaces it rather than adding to it.
    bool unreadable_ = false;
    QStringList troubles_;
    bool readingTroubled_ = false;
    bool writingTroubled_ = false;
};

}  // namespace qlb
