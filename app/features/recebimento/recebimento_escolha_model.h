#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

class QQmlEngine;
class QJSEngine;

namespace dromik {

// Which receiving form the receiving chooser shows, and its page title. One object for the whole process,
// made at its first use and never dropped: the chooser opens again on the last mode chosen.
class RecebimentoEscolhaModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString pageTitle READ pageTitle WRITE setPageTitle NOTIFY pageTitleChanged)
    Q_PROPERTY(
        RECEBIMENTOMODOS recebimentoModo READ recebimentoModo WRITE setRecebimentoModo NOTIFY recebimentoModoChanged)

public:
    enum RECEBIMENTOMODOS { ESCOLHA, RECEBIMENTOUNIT, RECEBIMENTOMASSA };
    Q_ENUM(RECEBIMENTOMODOS)

    [[nodiscard]] static RecebimentoEscolhaModel *instance();
    static RecebimentoEscolhaModel *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] QString pageTitle() const { return m_pageTitle; }
    void setPageTitle(const QString &pageTitle);
    [[nodiscard]] RECEBIMENTOMODOS recebimentoModo() const { return m_recebimentoModo; }
    Q_INVOKABLE void setRecebimentoModo(RECEBIMENTOMODOS modo);

    // Before the chooser is first drawn: "RECEBIMENTO" in the current language, unless a title is set.
    Q_INVOKABLE void initPageTitle();
    // The cards of the choice: the form, under its title in the current language.
    Q_INVOKABLE void selecionarNota();
    Q_INVOKABLE void coletarUnit();
    // A form's back button: the choice again, under `titulo`.
    Q_INVOKABLE void voltarParaEscolha(const QString &titulo);

Q_SIGNALS:
    void pageTitleChanged();
    void recebimentoModoChanged();

private:
    // Private, so that every QML engine takes the process's one through create(): an inherited constructor
    // keeps QObject's public access, and the engines would each make their own.
    RecebimentoEscolhaModel();

    QString m_pageTitle;
    RECEBIMENTOMODOS m_recebimentoModo = ESCOLHA;
};

} // namespace dromik
