#pragma once

#include "Interfaces/encoste.h"
#include "Interfaces/nfxml_tally_viagem.h"
#include "components/controles/dropdown_de.h"
#include "components/controles/item_dropdown.h"
#include "components/controles/lista_multipla.h"
#include "components/controles/lista_simples.h"
#include "components/controles/lista_simples_de.h"
#include "escolha_tally.h"
#include "quadro_da_equipe.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

namespace dromik {

class Api;
class ApiPessoas;
class SessaoUsuario;
class UiPort;
struct Servicos;

// The single-berth tally's current berthing of one trip: its wagons, auxiliaries, machines, crew, the person
// who closes the wagons and whether it is the trip's last, written over the trip's last berthing with one
// update. It never opens a berthing: the positioning and the stoppages do.
class EncosteTela : public dromik::EscolhaTally
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titulo READ titulo NOTIFY changed)
    // The berthings and the wagons are being looked up: the form waits.
    Q_PROPERTY(bool carregando READ carregando NOTIFY changed)
    // From the update's request until the reload has started.
    Q_PROPERTY(bool enviando READ enviando NOTIFY changed)
    // The responsible is one of the auxiliaries' names, else one of the group's users.
    Q_PROPERTY(bool auxiliaresResponsaveis READ auxiliaresResponsaveis CONSTANT)
    Q_PROPERTY(dromik::ListaMultipla *vagoes READ vagoes CONSTANT)
    Q_PROPERTY(dromik::ListaSimples *auxiliares READ auxiliares CONSTANT)
    Q_PROPERTY(dromik::ListaSimples *maquinas09T READ maquinas09T CONSTANT)
    Q_PROPERTY(dromik::ListaSimples *maquinas16T READ maquinas16T CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *equipeDropdown READ equipeDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *responsavelDropdown READ responsavelDropdown CONSTANT)
    Q_PROPERTY(bool temVagoes READ temVagoes NOTIFY changed)
    Q_PROPERTY(bool temEquipes READ temEquipes NOTIFY changed)
    Q_PROPERTY(bool temResponsaveis READ temResponsaveis NOTIFY changed)
    Q_PROPERTY(bool ultimoEncoste READ ultimoEncoste WRITE setUltimoEncoste NOTIFY changed)
    // While the berthing update is out, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    static inline const QString chaveAuxiliares = QStringLiteral("func-habilita-responsaveis-auxiliares-tally");
    [[nodiscard]] AcaoOcupada *envio() const { return m_acao; }

    explicit EncosteTela(QObject *parent = nullptr);
    EncosteTela(const Servicos &servicos, QObject *parent = nullptr);

    [[nodiscard]] QString titulo() const;
    [[nodiscard]] bool carregando() const { return aEspera(); }
    [[nodiscard]] bool enviando() const;
    [[nodiscard]] bool auxiliaresResponsaveis() const { return m_auxiliaresResponsaveis; }
    [[nodiscard]] ListaMultipla *vagoes() const { return m_vagoes; }
    [[nodiscard]] ListaSimples *auxiliares() const { return m_quadro.auxiliares.controlador(); }
    [[nodiscard]] ListaSimples *maquinas09T() const { return m_quadro.maquinas09T.controlador(); }
    [[nodiscard]] ListaSimples *maquinas16T() const { return m_quadro.maquinas16T.controlador(); }
    [[nodiscard]] DropdownBusca *equipeDropdown() const { return m_quadro.equipe.controlador(); }
    [[nodiscard]] DropdownBusca *responsavelDropdown() const { return m_quadro.responsavel.controlador(); }
    [[nodiscard]] bool temVagoes() const { return !m_opcoesVagoes.isEmpty(); }
    [[nodiscard]] bool temEquipes() const { return !m_quadro.equipes.isEmpty(); }
    [[nodiscard]] bool temResponsaveis() const { return !m_quadro.responsaveis.isEmpty(); }
    [[nodiscard]] bool ultimoEncoste() const { return m_ultimoEncoste; }
    void setUltimoEncoste(bool ultimo);

    [[nodiscard]] const QList<EncosteModel> &encostes() const { return m_encostes; }
    // The wagon choices: the free wagons, then the last berthing's.
    [[nodiscard]] const QList<NfxmlTallyViagemModel> &opcoesVagoes() const { return m_opcoesVagoes; }
    [[nodiscard]] const QList<ItemDropdown> &equipes() const { return m_quadro.equipes; }
    [[nodiscard]] const QList<ItemDropdown> &responsaveis() const { return m_quadro.responsaveis; }
    [[nodiscard]] const std::optional<int> &quantidadeAuxiliares() const { return m_quadro.auxiliares.escolhido(); }
    [[nodiscard]] const std::optional<int> &quantidade09T() const { return m_quadro.maquinas09T.escolhido(); }
    [[nodiscard]] const std::optional<int> &quantidade16T() const { return m_quadro.maquinas16T.escolhido(); }
    [[nodiscard]] std::optional<ItemDropdown> equipe() const { return m_quadro.equipe.escolhido(); }
    [[nodiscard]] std::optional<ItemDropdown> responsavel() const { return m_quadro.responsavel.escolhido(); }

    // The form's choices, as the clerk makes them.
    void escolherVagoes(const QList<int> &posicoes);
    void escolherAuxiliares(int quantidade) { m_quadro.auxiliares.escolher(quantidade); }
    void escolher09T(int quantidade) { m_quadro.maquinas09T.escolher(quantidade); }
    void escolher16T(int quantidade) { m_quadro.maquinas16T.escolher(quantidade); }
    void escolherEquipe(const ItemDropdown &equipe) { m_quadro.equipe.escolher(equipe); }
    void escolherResponsavel(const ItemDropdown &responsavel) { m_quadro.responsavel.escolher(responsavel); }

    // The lookups of the opening, without waiting for one before the next.
    Q_INVOKABLE void abrir();
    // "Atualizar Encoste".
    Q_INVOKABLE void verifyAllCampos();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] QCoro::Task<> getEncostesAndVagoes();
    // The first check the form fails, as the clerk reads it; empty when all pass.
    [[nodiscard]] QString primeiraFalha() const;
    [[nodiscard]] QCoro::Task<> salvar(std::optional<EncosteModel> encoste);
    [[nodiscard]] QCoro::Task<> validateIfViagemHasPosicionamento();
    // Sends the berthing taken at the press, once the trip is known started; none: nothing to update.
    [[nodiscard]] QCoro::Task<> updateEncoste(std::optional<EncosteModel> encoste);
    [[nodiscard]] EncosteModel encosteDoFormulario(const EncosteModel &ultimo) const;
    void recarregar();
    void clearForm();

    AcaoOcupada *m_acao;
    bool m_auxiliaresResponsaveis = false;

    ListaMultipla *m_vagoes;
    QuadroDaEquipe m_quadro;

    QList<EncosteModel> m_encostes;
    QList<NfxmlTallyViagemModel> m_opcoesVagoes;
    bool m_ultimoEncoste = false;
};

} // namespace dromik
