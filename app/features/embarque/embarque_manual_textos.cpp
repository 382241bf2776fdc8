/*
 * Gives the manual loading screen its messages, each one a function that hands tr3 the Portuguese,
 * Spanish and English wording in that order. The three arguments share one type, so a swapped pair
 * would still compile and show the wrong language. Because these are functions and not constants,
 * the wording is asked for at each call and nothing is kept between calls.
 */
#include "embarque_manual_textos.h"

#include "localization/tr3.h"

using namespace Qt::StringLiterals;

namespace dromik::embarque::manual::texto {

QString processandoAnterior()
{
    return tr3(u"Processando Leitura Anterior, aguarde"_s, u"Procesando Lectura Anterior, espere"_s,
               u"Processing Previous Reading, please wait"_s);
}

QString saldoAtingido()
{
    return tr3(u"Saldo da Sequencia Atingido"_s, u"Saldo de Secuencia Alcanzado"_s, u"Sequence Balance Reached"_s);
}

QString unitRepetida()
{
    return tr3(u"Unit Repetida"_s, u"Unit Repetida"_s, u"Repeated Unit"_s);
}

QString confirmarSequencia()
{
    return tr3(u"Confirmar Sequencia"_s, u"Confirmar Secuencia"_s, u"Confirm Sequence"_s);
}

QString desejaConfirmar()
{
    return tr3(u"Deseja confirmar o carregamento dessa sequencia?"_s, u"¿Desea confirmar la carga de esta secuencia?"_s,
               u"Do you want to confirm the loading of this sequence?"_s);
}

// Shown by doConfirmarLidas as a success toast once the confirmation has answered "OK"; other
// answers go to the clerk as errors instead.
QString confirmado()
{
    return tr3(u"Carregamento Confirmado com sucesso"_s, u"Carga confirmada con éxito"_s,
               u"Loading confirmed successfully"_s);
}

QString sequenciaDesativada()
{
    return tr3(u"Sequencia Desativada no Planejador, Atualize sua lista de Sequencias"_s,
               u"Secuencia desactivada en el planificador, actualice su lista de secuencias"_s,
               u"Sequence Disabled in Planner, Update your Sequence list"_s);
}

QString sequenciaModificada()
{
    return tr3(u"Sequencia modificada no planejador, atualize sua lista de Sequencias"_s,
               u"Secuencia modificada en el planificador, actualice su lista de secuencias"_s,
               u"Sequence modified in planner, update your Sequence list"_s);
}

QString erroProcessarUnits()
{
    return tr3(u"Erro ao processar Units, tente novamente"_s, u"Error al procesar units, intente nuevamente"_s,
               u"Error processing Units, try again"_s);
}

QString selecioneItv()
{
    return tr3(u"Selecione um ITV"_s, u"Seleccione un ITV"_s, u"Select an ITV"_s);
}

QString leituraRemovida()
{
    return tr3(u"Leitura removida com sucesso"_s, u"Lectura eliminada con éxito"_s, u"Reading removed successfully"_s);
}

// Doubles as a result: with no code marked, removerLeitura returns it without sending a request,
// in the place where the service's answer would otherwise be.
QString nenhumaSelecionada()
{
    return tr3(u"Nenhuma unidade selecionada"_s, u"Ninguna unit seleccionada"_s, u"No unit selected"_s);
}

} // namespace dromik::embarque::manual::texto
