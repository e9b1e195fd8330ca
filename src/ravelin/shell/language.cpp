/*
 * Converts the stored language code to the Language value and back, and puts the French
 * translation into the application or takes it out.
 */
#include "language.h"

#include <QCoreApplication>
#include <QEvent>

namespace ravelin {

Language languageFromCode(const QString& code) {
    return code == "fra" ? Language::French : Language::English;
}

QString languageCode(Language language) {
    return language == Language::French ? "fra" : "eng";
}

void LanguageSwitcher::apply(Language language) {
    const bool french = language == Language::French;
    // installed_ starts false, so applying English at start-up, or the language already in use,
    // returns at once.
    if (french == installed_) return;
    if (french) {
        // The translation file is read only on the first switch to French and kept for later
        // switches.
        if (french_.isEmpty() && !french_.load(":/i18n/ravelin_fr.qm"))
            qWarning("The French translation is missing from the program.");
        QCoreApplication::installTranslator(&french_);
    } else {
        QCoreApplication::removeTranslator(&french_);
    }
    // installed_ changes only after the translator has been added or removed.
    installed_ = french;
    // Windows rewrite their texts now, not at some later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace ravelin
