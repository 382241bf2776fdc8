#pragma once

#include "Interfaces/embarque_operacao.h"
#include "Interfaces/porto.h"
#include "components/controles/dropdown_de.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class SessaoUsuario;
struct Servicos;

// What the break-bulk loading loads: the voyage, its destination port (the port registry, loaded once, names
// the voyage's ports) and the port's cargo line, with the line's product, total and balance. The clerk's
// choices on the drop-downs are told to the screen's model, which clears what lies below them.
class EmbarqueCargaSoltaCarga : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the break-bulk loading screen")
    Q_PROPERTY(dromik::DropdownBusca *viagemDropdown READ viagemDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *portoDropdown READ portoDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *usCargoDropdown READ usCargoDropdown CONSTANT)
    Q_PROPERTY(QString produtoController READ produtoController NOTIFY changed)
    Q_PROPERTY(QString totalController READ totalController NOTIFY changed)
    Q_PROPERTY(QString saldoCargaController READ saldoCargaController NOTIFY changed)

public:
    EmbarqueCargaSoltaCarga(const Servicos &servicos, QObject *parent);

    [[nodiscard]] DropdownBusca *viagemDropdown() const { return m_viagens.controlador(); }
    [[nodiscard]] DropdownBusca *portoDropdown() const { return m_portos.controlador(); }
    [[nodiscard]] DropdownBusca *usCargoDropdown() const { return m_cargas.controlador(); }

    [[nodiscard]] QString produtoController() const { return m_produto; }
    [[nodiscard]] QString totalController() const { return m_total; }
    [[nodiscard]] QString saldoCargaController() const { return m_saldoCarga; }

    [[nodiscard]] const QList<Porto> &portos() const { return m_registroPortos; }
    [[nodiscard]] const QStringList &portosViagem() const { return m_portosViagem; }
    [[nodiscard]] const QString &selectedPorto() const { return m_selectedPorto; }
    [[nodiscard]] const EmbarqueOperacao &selectedViagem() const { return m_selectedViagem; }
    [[nodiscard]] const std::optional<Carga> &selectedUsCargo() const { return m_selectedUsCargo; }
    // A new generation at each voyage, port and cargo line: a loading answered for a line the clerk has left
    // changes no balance on screen.
    [[nodiscard]] const GeracaoEscolha &escolhaCarga() const { return m_escolhaCarga; }

    // The voyage: its ports, in the registry's order; the port, the cargo line and their texts cleared.
    void setSelectedViagem(const EmbarqueOperacao &viagem);
    void setSelectedPorto(const QString &porto);
    // The cargo lines of the chosen port: those whose port code holds the port's trigrama, in any case.
    [[nodiscard]] QList<Carga> cargasDoPorto() const;
    // The line, with its shipment's product and balance.
    void setSelectedUsCargo(const Carga &carga);
    // The line as the clerk chooses it: its total shows too.
    void escolherUsCargo(const Carga &carga);
    void setSaldoCarga(const QString &saldo);
    void limparTextos();

    // The chosen records as the drop-downs show them.
    void mostrarEscolhas();

Q_SIGNALS:
    void changed();
    // The clerk's choices on the drop-downs.
    void viagemEscolhida(const dromik::EmbarqueOperacao &viagem);
    void portoEscolhido(const QString &porto);
    void usCargoEscolhido(const dromik::Carga &carga);

private:
    void ligarDropdowns();
    [[nodiscard]] QCoro::Task<> carregarPortos();
    void notificar();

    Api &m_api;
    QPointer<SessaoUsuario> m_sessao;
    DropdownDe<EmbarqueOperacao> m_viagens;
    DropdownDe<QString> m_portos;
    DropdownDe<Carga> m_cargas;
    bool m_mostrando = false; // the drop-downs are being told the choices: not a clerk's choice

    QString m_produto;
    QString m_total;
    QString m_saldoCarga;
    QList<Porto> m_registroPortos;
    QStringList m_portosViagem;
    QString m_selectedPorto;
    EmbarqueOperacao m_selectedViagem;
    QList<Carga> m_cargasViagem;
    std::optional<Carga> m_selectedUsCargo;
    GeracaoEscolha m_escolhaCarga;
};

} // namespace dromik
