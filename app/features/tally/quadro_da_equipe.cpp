#include "quadro_da_equipe.h"

#include "Interfaces/equipe_model.h"
#include "Interfaces/posicionamento_multiencoste.h"
#include "components/carga_e_envio/carregador_api.h"

#include <numeric>

using namespace Qt::StringLiterals;

namespace dromik {

namespace {

QList<int> deAte(int primeiro, int ultimo)
{
    QList<int> valores(ultimo - primeiro + 1);
    std::iota(valores.begin(), valores.end(), primeiro);
    return valores;
}

QString numero(int n)
{
    return QString::number(n);
}

// A crew or a person as the picker shows and filters them, by name; a crew or a person the server numbers is
// the same choice by id, so that what a saved form names is found marked in the list.
EntradaDropdown entradaDe(const ItemDropdown &item)
{
    EntradaDropdown entrada;
    entrada.titulo = item.rotulo;
    entrada.textoFiltro = item.rotulo;
    entrada.chave = item.rotulo;
    if (const std::optional<EquipeModel> equipe = item.valorComo<EquipeModel>(); equipe && equipe->id)
        entrada.chave = u"equipe "_s + QString::number(*equipe->id);
    else if (const auto pessoa = item.valorComo<ResponsavelVagoesMultiencosteModel>(); pessoa && pessoa->id)
        entrada.chave = u"responsavel "_s + QString::number(*pessoa->id);
    return entrada;
}

} // namespace

QuadroDaEquipe::QuadroDaEquipe(QObject *dono)
    : auxiliares(dono, &numero)
    , maquinas09T(dono, &numero)
    , maquinas16T(dono, &numero)
    , equipe(dono)
    , responsavel(dono)
{
    auxiliares.setItens(deAte(1, 8));
    maquinas09T.setItens(deAte(0, 8));
    maquinas16T.setItens(deAte(0, 6));
    // zerar() chooses 0, which the auxiliaries' list lacks.
    auxiliares.mostrarEscolhaForaDaLista();
    for (DropdownDe<ItemDropdown> *lista : {&equipe, &responsavel}) {
        lista->setDescricao(&entradaDe);
        lista->controlador()->setFiltroLocal(true);
    }
    equipe.setCarregador([this](QString, qsizetype) { return listaPronta(equipes); });
    responsavel.setCarregador([this](QString, qsizetype) { return listaPronta(responsaveis); });
}

void QuadroDaEquipe::limpar()
{
    auxiliares.limparEscolha();
    maquinas09T.limparEscolha();
    maquinas16T.limparEscolha();
    equipe.limparEscolha();
    responsavel.limparEscolha();
}

void QuadroDaEquipe::zerar()
{
    limpar();
    for (ListaSimplesDe<int> *contagem : {&auxiliares, &maquinas09T, &maquinas16T})
        contagem->escolher(0);
}

} // namespace dromik
