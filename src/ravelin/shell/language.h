#pragma once

#include <QString>
#include <QTranslator>

namespace ravelin {

// The interface language, stored in load.ini as "eng" or "fra".
enum class Language { English, French };

// "fra" is French; every other value, the empty one included, is English.
Language languageFromCode(const QString& code);
QString languageCode(Language language);

// Installs or removes the French translation; every window then gets a LanguageChange event
// and rewrites its texts.
class LanguageSwitcher {
public:
    void apply(Language language);

private:
    QTranslator french_;
    bool installed_ = false;
};

}  // namespace ravelin
