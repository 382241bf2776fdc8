#pragma once

#include "Interfaces/menu_tally.h"
#include "Interfaces/modal_model.h"
#include "Interfaces/viagem_tally.h"
#include "components/controles/dropdown_de.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration>

#include <functional>

namespace dromik {

class Api;
class UiPort;
struct Servicos;

// The choice of a rail tally hub: the trip type and a trip of it not yet gone through the gate out, and the
// tiles that open a tally screen for them only once both are chosen. Each hub holds its own; the two hubs
// differ in their tiles and in when two entries of a list are the same one.
class TallyModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Set once, where the hub creates its model.
    Q_PROPERTY(dromik::TallyModel::Hub hub READ hub WRITE setHub NOTIFY menusChanged)
    Q_PROPERTY(dromik::DropdownBusca *tipoViagemDropdown READ tipoViagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(QStringList titulosMenus READ titulosMenus NOTIFY menusChanged)
    Q_PROPERTY(QStringList iconesMenus READ iconesMenus NOTIFY menusChanged)

public:
    enum class Hub { Tally, Multiencoste };
    Q_ENUM(Hub)

    // The tiles, built anew at each look so their titles follow the language.
    using Menus = std::function<QList<tally::Menu>()>;

    // The single-berth hub's, on the process's services.
    explicit TallyModel(QObject *parent = nullptr);
    TallyModel(const Servicos &servicos, Hub hub, QObject *parent = nullptr);

    // Positioning, stoppage and berthing of the single-berth tally.
    [[nodiscard]] static QList<tally::Menu> menusTally();
    // Positioning, stoppage, berthing and occurrences of the multi-berth tally, each given the trip alone.
    [[nodiscard]] static QList<tally::Menu> menusTallyMultiencoste();

    [[nodiscard]] Hub hub() const { return m_hub; }
    void setHub(Hub hub);

    [[nodiscard]] DropdownBusca *tipoViagemDropdown() const { return m_tiposViagem.controlador(); }
    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] QStringList titulosMenus() const;
    [[nodiscard]] QStringList iconesMenus() const;

    [[nodiscard]] const ModalModel &selectedTipoViagem() const { return m_tipoViagem; }
    [[nodiscard]] const ViagemTallyModel &selectedViagem() const { return m_viagem; }
    // A new type keeps the trip chosen under the former one.
    void setSelectedTipoViagem(const ModalModel &modal);
    void setSelectedViagem(const ViagemTallyModel &viagem);

    // Opens the tile's screen for the choice, or says what is missing.
    void verificarSelecao(const tally::Menu &menu);
    Q_INVOKABLE void abrirMenu(int indice);

    // A trip as the trip list shows it; the single-berth hub takes two trips with one id for the same entry.
    [[nodiscard]] static EntradaDropdown entradaViagem(const ViagemTallyModel &viagem);
    // The multi-berth hub's sameness: a modal by id and description, a trip by six of its fields.
    [[nodiscard]] static QString chaveModalMultiencoste(const ModalModel &modal);
    [[nodiscard]] static QString chaveViagemMultiencoste(const ViagemTallyModel &viagem);

Q_SIGNALS:
    void changed();
    void menusChanged();

private:
    void aplicarHub(Hub hub);
    [[nodiscard]] QCoro::Task<QList<ViagemTallyModel>> carregarViagens();

    Api &m_api;
    UiPort *m_ui;
    Hub m_hub = Hub::Tally;
    Menus m_menus;
    DropdownDe<ModalModel> m_tiposViagem;
    DropdownDe<ViagemTallyModel> m_viagens;
    ModalModel m_tipoViagem;
    ViagemTallyModel m_viagem;
};

} // namespace dromik
