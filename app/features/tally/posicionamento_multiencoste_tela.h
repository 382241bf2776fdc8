#pragma once

#include "Interfaces/equipe_model.h"
#include "Interfaces/posicionamento_multiencoste.h"
#include "components/controles/dropdown_de.h"
#include "components/controles/item_dropdown.h"
#include "components/controles/lista_simples.h"
#include "components/controles/lista_simples_de.h"
#include "escolha_tally.h"
#include "quadro_da_equipe.h"
#include "utils/acao_ocupada.h"
#include "utils/guarda_resposta.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

#include <optional>

namespace dromik {

class Api;
class ApiPessoas;
class SessaoUsuario;
class UiPort;
struct Servicos;

// The one positioning of a multi-berth train trip: its auxiliaries, its 09T and 16T machines, its crew, who
// closes its wagons and when it was positioned. The trip's positioning fills the form on opening and after
// each write; "Confirmar" creates it when the trip has none yet and updates it otherwise.
class PosicionamentoMultiencosteTela : public dromik::EscolhaTally
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dromik::ListaSimples *auxiliares READ auxiliares CONSTANT)
    Q_PROPERTY(dromik::ListaSimples *maquinas09T READ maquinas09T CONSTANT)
    Q_PROPERTY(dromik::ListaSimples *maquinas16T READ maquinas16T CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *equipeDropdown READ equipeDropdown CONSTANT)
    Q_PROPERTY(dromik::DropdownBusca *responsavelDropdown READ responsavelDropdown CONSTANT)
    // Invalid: none.
    Q_PROPERTY(QDateTime dataPosicionamento READ dataPosicionamento WRITE setDataPosicionamento NOTIFY changed)
    // The positioning is being loaded or a confirmation is under way: the form takes no input.
    Q_PROPERTY(bool processando READ processando NOTIFY changed)
    // While the positioning is out, the form is held.
    Q_PROPERTY(dromik::AcaoOcupada *envio READ envio CONSTANT)

public:
    explicit PosicionamentoMultiencosteTela(QObject *parent = nullptr);
    PosicionamentoMultiencosteTela(const Servicos &servicos, QObject *parent = nullptr);
    [[nodiscard]] AcaoOcupada *envio() const { return m_confirmacao; }

    [[nodiscard]] ListaSimples *auxiliares() const { return m_quadro.auxiliares.controlador(); }
    [[nodiscard]] ListaSimples *maquinas09T() const { return m_quadro.maquinas09T.controlador(); }
    [[nodiscard]] ListaSimples *maquinas16T() const { return m_quadro.maquinas16T.controlador(); }
    [[nodiscard]] DropdownBusca *equipeDropdown() const { return m_quadro.equipe.controlador(); }
    [[nodiscard]] DropdownBusca *responsavelDropdown() const { return m_quadro.responsavel.controlador(); }
    [[nodiscard]] QDateTime dataPosicionamento() const { return m_data; }
    void setDataPosicionamento(const QDateTime &data);
    [[nodiscard]] bool processando() const;
    [[nodiscard]] bool carregando() const { return aEspera(); }

    [[nodiscard]] const std::optional<PosicionamentoMultiencosteModel> &posicionamentoCarregado() const
    {
        return m_posicionamento;
    }
    [[nodiscard]] const QList<ItemDropdown> &equipes() const { return m_quadro.equipes; }
    [[nodiscard]] const QList<ItemDropdown> &responsaveis() const { return m_quadro.responsaveis; }
    [[nodiscard]] const std::optional<int> &quantidadeAuxiliares() const { return m_quadro.auxiliares.escolhido(); }
    [[nodiscard]] const std::optional<int> &quantidade09T() const { return m_quadro.maquinas09T.escolhido(); }
    [[nodiscard]] const std::optional<int> &quantidade16T() const { return m_quadro.maquinas16T.escolhido(); }
    // Only with an id: a crew or a person without one was not chosen.
    [[nodiscard]] std::optional<EquipeModel> equipe() const;
    [[nodiscard]] std::optional<ResponsavelVagoesMultiencosteModel> responsavel() const;

    // The form's choices, as the clerk makes them.
    void escolherAuxiliares(int quantidade) { m_quadro.auxiliares.escolher(quantidade); }
    void escolher09T(int quantidade) { m_quadro.maquinas09T.escolher(quantidade); }
    void escolher16T(int quantidade) { m_quadro.maquinas16T.escolher(quantidade); }
    void escolherEquipe(const EquipeModel &equipe);
    void escolherResponsavel(const ResponsavelVagoesMultiencosteModel &responsavel);

    // The crews, the people and the trip's positioning, asked at once without waiting for one another.
    Q_INVOKABLE void abrir();
    // "Confirmar": the checks, then the creation or the update.
    Q_INVOKABLE void verifyAllCampos();

Q_SIGNALS:
    void changed();

private:
    void getPosicionamentoMultiencosteByViagem();
    [[nodiscard]] QCoro::Task<> carregarPosicionamento();
    void preencher(const PosicionamentoMultiencosteModel &posicionamento);
    // The first of the form's checks that fails, as the clerk reads it; empty when all pass.
    [[nodiscard]] QString primeiraFalha() const;
    [[nodiscard]] QCoro::Task<> confirmar();
    [[nodiscard]] PosicionamentoMultiencosteModel posicionamentoDoFormulario() const;
    void clearForm();

    AcaoOcupada *m_confirmacao;

    QuadroDaEquipe m_quadro;
    QDateTime m_data;
    std::optional<PosicionamentoMultiencosteModel> m_posicionamento;
};

} // namespace dromik
