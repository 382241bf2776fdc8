/*
 * Derives the reading, writing, text form and equality of a gang's loading job from one table. The
 * status, the vehicle and the forklift each take two rows, an integer id and a text, and nothing
 * here checks that the two agree. The times of the phases pass through as plain texts.
 */
#include "tarefa_terno.h"

#include "record/record.h"

namespace dromik {

namespace {
using namespace record::rule;
using record::field;

// Many keys differ by a few letters, such as datainiciotarefa and datainiciotransporte, and their
// members are all QString. The compiler therefore accepts a row that pairs a member with the wrong
// key, so check both halves when editing. The twelve times form six start and end pairs. They are
// compared as characters, so "8:00" and "08:00" differ. A weight in peso lands in a qint64 and
// cannot hold a fraction.
constexpr record::Table tarefaTernoTable{
    "TarefaTerno",
    std::tuple{
        field<Integer>(&TarefaTerno::id, "id"),
        field<Integer>(&TarefaTerno::iditemembarque, "iditemembarque"),
        field<Integer>(&TarefaTerno::idterno, "idterno"),
        field<Text>(&TarefaTerno::terno, "terno"),
        field<Text>(&TarefaTerno::viagem, "viagem"),
        field<Text>(&TarefaTerno::nomenavio, "nomenavio"),
        field<Integer>(&TarefaTerno::idstatustarefa, "idstatustarefa"),
        field<Text>(&TarefaTerno::statustarefa, "statustarefa"),
        field<Text>(&TarefaTerno::datainiciotarefa, "datainiciotarefa"),
        field<Text>(&TarefaTerno::datafimtarefa, "datafimtarefa"),
        field<Integer>(&TarefaTerno::idembarque, "idembarque"),
        field<Integer>(&TarefaTerno::idsequenciamento, "idsequenciamento"),
        field<Integer>(&TarefaTerno::subvaoorigem, "subvaoorigem"),
        field<Text>(&TarefaTerno::produto, "produto"),
        field<Text>(&TarefaTerno::porao, "porao"),
        field<Integer>(&TarefaTerno::quantidade, "quantidade"),
        field<Integer>(&TarefaTerno::peso, "peso"),
        field<Integer>(&TarefaTerno::idequipamentoitv, "idequipamentoitv"),
        field<Text>(&TarefaTerno::equipamentoitv, "equipamentoitv"),
        field<Integer>(&TarefaTerno::idequipamentoempilhadeira, "idequipamentoempilhadeira"),
        field<Text>(&TarefaTerno::equipamentoempilhadeira, "equipamentoempilhadeira"),
        field<Text>(&TarefaTerno::datainicioposicionamentoarmazem, "datainicioposicionamentoarmazem"),
        field<Text>(&TarefaTerno::datafimposicionamentoarmazem, "datafimposicionamentoarmazem"),
        field<Text>(&TarefaTerno::datainiciocarregamento, "datainiciocarregamento"),
        field<Text>(&TarefaTerno::datafimcarregamento, "datafimcarregamento"),
        field<Text>(&TarefaTerno::datainiciooperacaoempilhadeira, "datainiciooperacaoempilhadeira"),
        field<Text>(&TarefaTerno::datafimoperacaoempilhadeira, "datafimoperacaoempilhadeira"),
        field<Text>(&TarefaTerno::datainiciotransporte, "datainiciotransporte"),
        field<Text>(&TarefaTerno::datafimtransporte, "datafimtransporte"),
        field<Text>(&TarefaTerno::datainiciodescarga, "datainiciodescarga"),
        field<Text>(&TarefaTerno::datafimdescarga, "datafimdescarga"),
        field<Text>(&TarefaTerno::combinada, "combinada"),
    },
};
} // namespace

// No row is left out of the comparison, so two copies of the job with id 5 differ as soon as one
// has a new status or end time. To find the same job again after a reload, compare the ids.
DROMIK_RECORD_DEFINE(TarefaTerno, tarefaTernoTable)

} // namespace dromik
