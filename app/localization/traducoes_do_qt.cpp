/*
 * Keeps at most one qtbase translator installed, matching the language in the settings. The
 * constructor runs aplicar itself, because the signal it connects to reports only later changes.
 * Each run takes the old translator off first, so English or a failed load leaves none installed.
 */
#include "traducoes_do_qt.h"

#include "settings/settings_controller.h"
#include "utils/logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace dromik {

TraducoesDoQt::TraducoesDoQt(SettingsController *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    if (m_settings)
        connect(m_settings, &SettingsController::localeChanged, this, &TraducoesDoQt::aplicar);
    aplicar();
}

// The translator takes itself off the application as it goes, if there is still an application.
TraducoesDoQt::~TraducoesDoQt() = default;

QString TraducoesDoQt::arquivo() const
{
    return m_tradutor ? m_tradutor->filePath() : QString();
}

void TraducoesDoQt::aplicar()
{
    if (m_tradutor) {
        QCoreApplication::removeTranslator(m_tradutor.get());
        m_tradutor.reset();
    }
    // Without settings the language is Portuguese; a code other than "pt" and "es" ends up as
    // English.
    const QString idioma = m_settings ? m_settings->locale() : QStringLiteral("pt");
    // The program's Portuguese is Brazil's.
    const QLocale local = idioma == u"pt" ? QLocale(QLocale::Portuguese, QLocale::Brazil)
        : idioma == u"es"                 ? QLocale(QLocale::Spanish)
                                          : QLocale(QLocale::English);
    if (local.language() == QLocale::English)
        return;
    auto tradutor = std::make_unique<QTranslator>();
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!tradutor->load(local, QStringLiteral("qtbase"), QStringLiteral("_"), pasta)) {
        qCWarning(lcStartup).noquote() << "Qt's own texts stay in English: no qtbase translation for" << idioma << "in"
                                       << pasta;
        return;
    }
    // The application keeps a bare pointer, so the translator must outlive this function:
    // m_tradutor takes ownership, and moving the unique_ptr does not move the object.
    QCoreApplication::installTranslator(tradutor.get());
    m_tradutor = std::move(tradutor);
}

} // namespace dromik
