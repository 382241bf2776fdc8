/*
 * Lets the user pick a trip type and a trip, then opens a tally screen for them. The hub kind
 * decides which function builds the tiles and which keys make two list entries the same. Picks in
 * the two dropdowns reach m_tipoViagem and m_viagem through the setters, and the trip loader reads
 * the held type's id when it runs. abrirMenu() rebuilds the tiles, finds one by position and has
 * verificarSelecao() pass both records to its action, whose page and properties go to the UI port.
 */
#include "tally_model.h"

#include "api/api.h"
#include "api/api_tally.h"
#include "api/api_viagem.h"
#include "components/carga_e_envio/carregador_api.h"
#include "components/controles/descricao_padrao.h"
#include "components/porta/ui_port.h"
#include "localization/tr3.h"
#include "servicos.h"
#include "settings/settings_controller.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

constexpr int duracaoRecusaMs = 2000;

const QUrl paginaPosicionamento(u"qrc:/Dromik/Tally/Posicionamento.qml"_s);
const QUrl paginaParalisacao(u"qrc:/Dromik/Tally/Paralisacao.qml"_s);
const QUrl paginaEncoste(u"qrc:/Dromik/Tally/Encoste.qml"_s);
const QUrl paginaPosicionamentoMultiencoste(u"qrc:/Dromik/Tally/PosicionamentoMultiencoste.qml"_s);
const QUrl paginaParalisacaoMultiencoste(u"qrc:/Dromik/Tally/ParalisacaoMultiencoste.qml"_s);
const QUrl paginaEncosteMultiencoste(u"qrc:/Dromik/Tally/EncosteMultiencoste.qml"_s);
const QUrl paginaOcorrenciaMultiencoste(u"qrc:/Dromik/Tally/OcorrenciaMultiencoste.qml"_s);

// The screens take the records as their JSON texts: page properties hold no C++ records.
QVariantMap comEscolha(const ModalModel &modal, const ViagemTallyModel &viagem)
{
    return {{u"modalJson"_s, modal.toJson()}, {u"viagemJson"_s, viagem.toJson()}};
}

// The multi-berth screens take the trip alone.
tally::Menu menuDaViagem(QString titulo, QUrl pagina, QString icone)
{
    // The page is moved into the closure because the tile outlives this call. The modal parameter
    // is there only to fit the action's signature.
    return {std::move(titulo),
            [pagina = std::move(pagina)](const ModalModel &, const ViagemTallyModel &viagem) {
                return tally::TelaMenu{pagina, {{u"viagemJson"_s, viagem.toJson()}}};
            },
            std::move(icone)};
}

QString textoOuNulo(const std::optional<QString> &texto)
{
    // Inside a joined key, an absent text stays distinct from one that is present but empty.
    return texto.value_or(u"null"_s);
}

QString numeroOuNulo(const std::optional<qint64> &numero)
{
    return numero ? QString::number(*numero) : u"null"_s;
}

} // namespace

TallyModel::TallyModel(QObject *parent)
    : TallyModel(Servicos::doProcesso(), Hub::Tally, parent)
{ }

TallyModel::TallyModel(const Servicos &servicos, Hub hub, QObject *parent)
    : QObject(parent)
    , m_api(servicos.cliente())
    , m_ui(servicos.ui)
    , m_tiposViagem(this)
    , m_viagens(this)
{
    // Titles are translated while the tiles are built, so after a language change it is enough to
    // have the views read them again.
    if (servicos.settings)
        connect(servicos.settings, &SettingsController::localeChanged, this, &TallyModel::menusChanged);

    // Not setHub(): m_hub already starts as Hub::Tally, so that call would return early for this
    // hub and leave m_menus empty, and calling an empty std::function throws.
    aplicarHub(hub);
    m_tiposViagem.setCarregador(carregadorDe(m_api, &Api::viagem, &ApiViagem::getModais));
    m_tiposViagem.controlador()->setFiltroLocal(true);
    m_tiposViagem.setAoEscolher([this](const std::optional<ModalModel> &modal) {
        // A call without a value leaves the last chosen type in place.
        if (modal)
            setSelectedTipoViagem(*modal);
    });

    // Both loader arguments are ignored: the request depends only on the chosen type, and
    // filtering is left to the local filter.
    m_viagens.setCarregador([this](QString, qsizetype) { return carregarViagens(); });
    m_viagens.controlador()->setFiltroLocal(true);
    m_viagens.setAoEscolher([this](const std::optional<ViagemTallyModel> &viagem) {
        if (viagem)
            setSelectedViagem(*viagem);
    });
}

QList<tally::Menu> TallyModel::menusTally()
{
    // The order matters: abrirMenu() takes a position in this list, the same one the title and
    // icon lists use.
    return {
        {tr3(u"Posicionamento"_s, u"Posicionamiento"_s, u"Positioning"_s),
         [](const ModalModel &modal, const ViagemTallyModel &viagem) {
             return tally::TelaMenu{paginaPosicionamento, comEscolha(modal, viagem)};
         },
         u"departure_board"_s},
        {tr3(u"Paralisação"_s, u"Interrupción"_s, u"Stoppage"_s),
         [](const ModalModel &modal, const ViagemTallyModel &viagem) {
             return tally::TelaMenu{paginaParalisacao, comEscolha(modal, viagem)};
         },
         u"schedule"_s},
        {tr3(u"Encoste"_s, u"Atraque"_s, u"Docking"_s),
         [](const ModalModel &, const ViagemTallyModel &viagem) {
             // Unlike the two tiles above, this page receives the trip alone.
             return tally::TelaMenu{paginaEncoste, {{u"viagemJson"_s, viagem.toJson()}}};
         },
         u"train"_s},
    };
}

QList<tally::Menu> TallyModel::menusTallyMultiencoste()
{
    return {
        menuDaViagem(tr3(u"Posicionamento"_s, u"Posicionamiento"_s, u"Positioning"_s), paginaPosicionamentoMultiencoste,
                     u"departure_board"_s),
        menuDaViagem(tr3(u"Paralisação"_s, u"Interrupción"_s, u"Stoppage"_s), paginaParalisacaoMultiencoste,
                     u"schedule"_s),
        menuDaViagem(tr3(u"Encoste"_s, u"Atraque"_s, u"Berthing"_s), paginaEncosteMultiencoste, u"train"_s),
        menuDaViagem(tr3(u"Ocorrências"_s, u"Ocurrencias"_s, u"Occurrences"_s), paginaOcorrenciaMultiencoste,
                     u"warning"_s),
    };
}

void TallyModel::setHub(Hub hub)
{
    if (m_hub == hub)
        return;
    aplicarHub(hub);
    Q_EMIT menusChanged();
}

void TallyModel::aplicarHub(Hub hub)
{
    m_hub = hub;
    const bool multiencoste = hub == Hub::Multiencoste;
    m_menus = multiencoste ? &TallyModel::menusTallyMultiencoste : &TallyModel::menusTally;
    // The lambda holds a copy of the flag, not the model, so a change of hub reaches the keys only
    // because both descriptions are set again here.
    m_tiposViagem.setDescricao([multiencoste](const ModalModel &modal) {
        EntradaDropdown entrada = descrever(modal);
        entrada.chave = multiencoste ? chaveModalMultiencoste(modal) : QString::number(modal.id);
        return entrada;
    });
    m_viagens.setDescricao([multiencoste](const ViagemTallyModel &viagem) {
        EntradaDropdown entrada = entradaViagem(viagem);
        // Otherwise the key stays the plain id that entradaViagem() gave it.
        if (multiencoste)
            entrada.chave = chaveViagemMultiencoste(viagem);
        return entrada;
    });
}

QStringList TallyModel::titulosMenus() const
{
    QStringList titulos;
    for (const tally::Menu &menu : m_menus())
        titulos << menu.titulo;
    return titulos;
}

QStringList TallyModel::iconesMenus() const
{
    QStringList icones;
    for (const tally::Menu &menu : m_menus())
        icones << menu.icone;
    return icones;
}

EntradaDropdown TallyModel::entradaViagem(const ViagemTallyModel &viagem)
{
    EntradaDropdown entrada;
    entrada.chave = viagem.id ? QString::number(*viagem.id) : QString();
    entrada.titulo = viagem.numviagem.value_or(u"null"_s);
    // An empty optional does not equal 0, so a trip without an id gets an empty key but is not
    // marked vazia; an id of 0 is.
    entrada.vazia = viagem.id == 0;
    entrada.textoFiltro = entrada.titulo;
    return entrada;
}

QString TallyModel::chaveModalMultiencoste(const ModalModel &modal)
{
    // The separator keeps the parts apart: id 1 with description "23" and id 12 with description
    // "3" would otherwise both give "123".
    return QString::number(modal.id) + u'\x1f' + modal.descricao;
}

QString TallyModel::chaveViagemMultiencoste(const ViagemTallyModel &viagem)
{
    // Two records of trip 7 with 10 and 11 in qtdvagoes get different keys here, while the
    // single-berth key is "7" for both.
    return QStringList{numeroOuNulo(viagem.id),
                       textoOuNulo(viagem.dtprevchegada),
                       textoOuNulo(viagem.dtiniciooperacao),
                       textoOuNulo(viagem.dtfinaloperacao),
                       numeroOuNulo(viagem.qtdvagoes),
                       textoOuNulo(viagem.numviagem)}
        .join(u'\x1f');
}

void TallyModel::setSelectedTipoViagem(const ModalModel &modal)
{
    // The trip list is not reloaded here; the new id counts the next time carregarViagens() runs.
    m_tipoViagem = modal;
    Q_EMIT changed();
}

void TallyModel::setSelectedViagem(const ViagemTallyModel &viagem)
{
    m_viagem = viagem;
    Q_EMIT changed();
}

void TallyModel::verificarSelecao(const tally::Menu &menu)
{
    // The type counts as chosen by a nonzero id, the trip by having an id at all.
    if (m_tipoViagem.id != 0 && m_viagem.id) {
        const tally::TelaMenu tela = menu.acao(m_tipoViagem, m_viagem);
        m_ui->empilhar(tela.pagina, tela.propriedades);
        return;
    }
    m_ui->toastAviso(
        tr3(u"Selecione o modal e viagem!"_s, u"¡Seleccione el modal y viaje!"_s, u"Select the modal and trip!"_s),
        duracaoRecusaMs);
}

void TallyModel::abrirMenu(int indice)
{
    const QList<tally::Menu> menus = m_menus();
    // With three tiles, 0 to 2 open one; -1 or 3 is dropped without a message.
    if (indice >= 0 && indice < menus.size())
        verificarSelecao(menus.at(indice));
}

QCoro::Task<QList<ViagemTallyModel>> TallyModel::carregarViagens()
{
    // The type chosen when the list opens; the trips already gone out through the gate are done.
    QList<ViagemTallyModel> viagens = co_await soALista(m_api.tally().getViagens(m_tipoViagem.id));
    // Only the presence of the gate exit date counts; its text is not read.
    viagens.removeIf([](const ViagemTallyModel &viagem) { return viagem.dtsaidaportaria.has_value(); });
    co_return viagens;
}

} // namespace dromik

#include "moc_tally_model.cpp"
