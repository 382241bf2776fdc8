/*
 * Fills the menu with the routes the API gives for one system and serves them row by row as names,
 * icons, pages and descriptions. The rows change in recarregar(), which runs at construction and
 * again after a logout; a language change only drops the cached descriptions and tells the views
 * to read the texts again. Opening a row, leaving the session and asking about the exit go through
 * the UI port, and without one these actions do nothing. The two that wait for an answer are
 * coroutines, each started from a void method that QML can call.
 */
#include "menu_model.h"

#include "api/api.h"
#include "api/api_login.h"
#include "class/sessao_usuario.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "settings/settings_controller.h"
#include "utils/acao_tela.h"
#include "utils/entrega_ao_dono.h"

#include <QLoggingCategory>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

Q_LOGGING_CATEGORY(lcMenu, "dromik.menu")

struct Variante {
    // Compared with the end of the route code; the leading hyphen keeps a last word that merely
    // ends in the same letters from matching.
    QString sufixo;
    QString pt;
    QString es;
    QString en;
};

// The ways of working that route codes name after the screen's own ("tela-movimentacao-vao").
const QList<Variante> &variantes()
{
    // Built at the first call and shared afterwards. It holds all three languages, so the choice
    // among them falls when descricoes() calls tr3, not here.
    static const QList<Variante> lista{
        {u"-vao"_s, u"Por vão"_s, u"Por vano"_s, u"By bay"_s},
        {u"-lote"_s, u"Por lote"_s, u"Por lote"_s, u"By lot"_s},
        {u"-planejado"_s, u"Planejado"_s, u"Planificado"_s, u"Planned"_s},
        {u"-massa-unitario"_s, u"Em massa ou unitário"_s, u"En masa o unitario"_s, u"Mass or unit"_s},
        {u"-manual"_s, u"Manual"_s, u"Manual"_s, u"Manual"_s},
        {u"-bloco-quadra"_s, u"Por bloco e quadra"_s, u"Por bloque y cuadra"_s, u"By block and row"_s},
        {u"-automatico"_s, u"Automático"_s, u"Automático"_s, u"Automatic"_s},
        {u"-rodoviario-ferroviario"_s, u"Rodoviário e ferroviário"_s, u"Carretero y ferroviario"_s, u"Road and rail"_s},
    };
    return lista;
}

} // namespace

MenuModel::MenuModel(QObject *parent)
    : MenuModel(Servicos::doProcesso(), parent)
{ }

MenuModel::MenuModel(const Servicos &servicos, QObject *parent)
    : QAbstractListModel(parent)
    , m_api(servicos.cliente())
    , m_sessao(servicos.sessao)
    , m_ui(servicos.ui)
    , m_settings(servicos.settings)
    , m_idSistema(servicos.idSistema)
{
    recarregar();
    // Without a settings controller the model still works, but its texts do not announce a
    // language change.
    if (m_settings) {
        connect(m_settings, &SettingsController::localeChanged, this, [this] {
            // Display names follow the language.
            m_descricoes.clear();
            // An empty model has no first and last index to report. The cache is already cleared
            // here, so a view that reads a description while handling the signal gets it in the
            // new language.
            if (!m_rotas.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(m_rotas.size()) - 1), {NameRole, DescriptionRole});
            Q_EMIT textosChanged();
        });
    }
}

void MenuModel::recarregar()
{
    beginResetModel();
    m_rotas.clear();
    // descricao() rebuilds the cache only when the sizes differ, so a new list of the same length
    // would keep the old texts without this.
    m_descricoes.clear();
    for (const Rota &rota : m_api.getRotas(m_idSistema)) {
        if (rota.nome != u"Menu")
            m_rotas << rota;
    }
    endResetModel();
}

int MenuModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is one of the rows, and rows have no children.
    return parent.isValid() ? 0 : int(m_rotas.size());
}

QVariant MenuModel::data(const QModelIndex &index, int role) const
{
    // Turns away an invalid index and one outside the current rows, so the access below stays in
    // range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Rota &rota = m_rotas[index.row()];
    switch (role) {
    case CodeRole:
        return rota.code;
    case NameRole:
        return getLocalizedRouteName(rota.code);
    case IconRole:
        return rota.icon;
    case PageRole:
        return rota.tela;
    case DescriptionRole:
        return descricao(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> MenuModel::roleNames() const
{
    return {{CodeRole, "code"},
            {NameRole, "routeName"},
            {IconRole, "routeIcon"},
            {PageRole, "page"},
            {DescriptionRole, "routeDescription"}};
}

QString MenuModel::descricao(int row) const
{
    if (row < 0 || row >= m_rotas.size())
        return {};
    // A filled cache has one entry per route, empty texts included; a cleared one therefore
    // differs in size from the non-empty route list.
    if (m_descricoes.size() != m_rotas.size())
        m_descricoes = descricoes();
    return m_descricoes.at(row);
}

// Two passes: the first counts how many routes show each name, the second picks the texts. If
// "tela-movimentacao" and "tela-movimentacao-vao" show the same name, the first gets an empty text
// and the second "By bay" in English.
QStringList MenuModel::descricoes() const
{
    QStringList nomes;
    QHash<QString, int> porNome;
    for (const Rota &rota : m_rotas) {
        // Counted by the name shown, not by the code, so which routes clash can differ from one
        // language to another.
        nomes << getLocalizedRouteName(rota.code);
        ++porNome[nomes.constLast()];
    }
    QStringList lista;
    QHash<QString, int> vistos;
    for (qsizetype i = 0; i < m_rotas.size(); ++i) {
        const QString &codigo = m_rotas.at(i).code;
        const int mesmoNome = porNome.value(nomes.at(i));
        // Counts each route of the name, also those that end up with a suffix text or none: an
        // unlisted suffix in third place of three reads "3 of 3".
        const int ordem = ++vistos[nomes.at(i)];
        const auto variante = std::find_if(variantes().cbegin(), variantes().cend(),
                                           [&codigo](const Variante &v) { return codigo.endsWith(v.sufixo); });
        // Tested first: a route alone with its name gets no description even when its code ends in
        // a listed suffix.
        if (mesmoNome < 2)
            lista << QString();
        else if (variante != variantes().cend())
            lista << tr3(variante->pt, variante->es, variante->en);
        // The plain one of its name has no suffix; any other is told by its place among them.
        else if (codigo.count(u'-') <= 1)
            lista << QString();
        else
            lista << tr3(u"%1 de %2"_s, u"%1 de %2"_s, u"%1 of %2"_s).arg(ordem).arg(mesmoNome);
    }
    return lista;
}

QString MenuModel::saudacao() const
{
    // With the session object gone the greeting stays, without a name.
    const QString nome = m_sessao ? m_sessao->dados().usuario.nome : QString();
    return tr3(u"Olá, "_s, u"Hola, "_s, u"Hello, "_s) + nome;
}

QString MenuModel::titulo() const
{
    return tr3(u"MENU"_s, u"MENÚ"_s, u"MENU"_s);
}

QString MenuModel::sairTexto() const
{
    return tr3(u"Sair"_s, u"Cerrar Sesión"_s, u"Logout"_s);
}

QString MenuModel::logoutTexto() const
{
    return tr3(u"LOGOUT"_s, u"CERRAR SESIÓN"_s, u"LOGOUT"_s);
}

void MenuModel::abrir(int row)
{
    if (row >= 0 && row < m_rotas.size() && m_ui)
        m_ui->empilhar(m_rotas[row].tela);
}

void MenuModel::sair()
{
    lancarEmSegundoPlano(this, u"logout"_s, [this] { return logout(); });
}

QCoro::Task<> MenuModel::logout()
{
    if (!m_ui)
        co_return;
    // The model may be destroyed while the request is out; this tells afterwards whether it still
    // exists.
    const GuardaResposta guarda(this);
    // Copied before the wait, because reading m_ui afterwards would touch a model that may be
    // gone.
    UiPort *ui = m_ui;
    const QString resposta = co_await m_api.login().logout();
    // The login screen alone: nothing of the session stays beneath it.
    if (resposta == u"OK")
        ui->reiniciar(QUrl(paginaLogin));
    // Comes after the login screen, which is shown even when the model no longer exists. The
    // routes are read again whatever the answer was.
    if (guarda)
        recarregar();
}

QCoro::Task<bool> MenuModel::confirmarSaida()
{
    // With nobody to ask, the answer is no, so the exit is never confirmed by default.
    if (!m_ui)
        co_return false;
    // Texts made before the co_await: g++ 12 miscompiles string literals inside one.
    QString titulo = tr3(u"Tem certeza?"_s, u"¿Estás seguro?"_s, u"Are you sure?"_s);
    QString texto
        = tr3(u"Você deseja sair do app?"_s, u"¿Deseas salir de la aplicación?"_s, u"Do you want to exit the app?"_s);
    co_return co_await m_ui->confirmar(std::move(titulo), std::move(texto), textoSim(), textoNao());
}

void MenuModel::pedirSaida()
{
    lancarEmSegundoPlano(this, u"exit question"_s, [this] { return doPedirSaida(); });
}

QCoro::Task<> MenuModel::doPedirSaida()
{
    const EntregaAoDono entrega(this, lcMenu, u"answer to the exit question"_s);
    // Empty when the model went away before the answer: then no signal is sent from it.
    const std::optional<bool> sair = co_await entrega(confirmarSaida());
    if (sair && *sair)
        Q_EMIT saidaConfirmada();
}

} // namespace dromik

#include "moc_menu_model.cpp"
