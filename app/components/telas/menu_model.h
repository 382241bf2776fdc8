#pragma once

#include "routes/rota.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QPointer>
#include <QtQmlIntegration>

namespace dromik {

class Api;
class SessaoUsuario;
class SettingsController;
class UiPort;
struct Servicos;

// The routes the logged-in user may open, as the menu cards and the sidebar tiles show them (the menu's
// own route left out), the user's greeting, and logout.
class MenuModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString saudacao READ saudacao NOTIFY textosChanged)
    Q_PROPERTY(QString titulo READ titulo NOTIFY textosChanged)
    Q_PROPERTY(QString sairTexto READ sairTexto NOTIFY textosChanged)
    Q_PROPERTY(QString logoutTexto READ logoutTexto NOTIFY textosChanged)

public:
    static inline const QString paginaLogin = QStringLiteral("qrc:/Dromik/Login/LoginScreen.qml");

    enum Role { CodeRole = Qt::UserRole + 1, NameRole, IconRole, PageRole, DescriptionRole };

    explicit MenuModel(QObject *parent = nullptr);
    explicit MenuModel(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] QString saudacao() const;
    [[nodiscard]] QString titulo() const;
    [[nodiscard]] QString sairTexto() const;
    [[nodiscard]] QString logoutTexto() const;
    // What tells a route's card apart from the others of the same name (the way of working its code names),
    // empty for a route whose name is its own or the plain one of its name.
    [[nodiscard]] QString descricao(int row) const;

    // Pushes the route's page over the current one.
    Q_INVOKABLE void abrir(int row);
    // Ends the session and leaves only the login screen.
    Q_INVOKABLE void sair();
    // The back request on the menu: asks first; true when the clerk confirmed.
    [[nodiscard]] QCoro::Task<bool> confirmarSaida();
    Q_INVOKABLE void pedirSaida();

    [[nodiscard]] QCoro::Task<> logout();

Q_SIGNALS:
    void textosChanged();
    // The clerk confirmed leaving the menu.
    void saidaConfirmada();

private:
    void recarregar();
    [[nodiscard]] QStringList descricoes() const;
    [[nodiscard]] QCoro::Task<> doPedirSaida();

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    UiPort *m_ui;
    QPointer<SettingsController> m_settings;
    qint64 m_idSistema;
    QList<Rota> m_rotas;
    // The descriptions of m_rotas in the current language, worked out together at the first ask after the
    // routes or the language changed.
    mutable QStringList m_descricoes;
};

} // namespace dromik
