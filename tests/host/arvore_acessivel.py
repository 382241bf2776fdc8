#!/usr/bin/python3
"""The program as a screen reader reads it: started on a virtual display with a session bus and the
accessibility bus, logged into the sandbox, and walked from the application down through AT-SPI, the way
assistive technology walks it (children, index in parent, hit-testing), not item by item. Every route the
menu offers is opened and read: a control that acts has a name, one that is checkable says so with its role
and whether it is checked. One route is driven by the keyboard alone, from the menu to its answer.

    arvore_acessivel.py PROGRAM SANDBOX DATA_FOLDER

Exit code 0 when every check holds. Every process it starts is stopped before it ends. Waits are on what
the tree shows, polled against a deadline, never on time alone.
"""

import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PRAZO = float(os.environ.get("ARVORE_PRAZO", "60"))  # seconds for each wait: a slow, busy machine
SENHA = "operador"


class Falha(Exception):
    pass


def parar(processo):
    if processo is None or processo.poll() is not None:
        return
    processo.terminate()
    try:
        processo.wait(timeout=10)
    except subprocess.TimeoutExpired:
        processo.kill()
        processo.wait()


def esperar(condicao, descricao, prazo=PRAZO):
    """The first true value of `condicao`, polled until the deadline."""
    fim = time.monotonic() + prazo
    ultimo_erro = None
    while True:
        try:
            valor = condicao()
            if valor:
                return valor
        except Exception as erro:  # the tree changes under the walk: try again
            ultimo_erro = erro
        if time.monotonic() > fim:
            raise Falha("not seen within %.0f s: %s%s" % (prazo, descricao,
                                                          " (last error: %r)" % ultimo_erro if ultimo_erro else ""))
        time.sleep(0.05)


# ---- outside the session bus: the virtual display, then this script again under dbus-run-session ----

def principal(argv):
    pasta = tempfile.mkdtemp(prefix="arvore_acessivel_")
    xvfb = None
    try:
        leitura, escrita = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(escrita), "-screen", "0", "480x800x24", "-nolisten", "tcp",
                                 "-noreset"], pass_fds=(escrita,), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        os.close(escrita)
        numero = b""
        fim = time.monotonic() + PRAZO
        while not numero.endswith(b"\n"):
            restante = fim - time.monotonic()
            if restante <= 0 or not select.select([leitura], [], [], restante)[0]:
                raise Falha("the virtual display did not start")
            pedaco = os.read(leitura, 16)
            if not pedaco:
                raise Falha("the virtual display stopped at start")
            numero += pedaco
        os.close(leitura)
        # The session's buses under this run's folder: a twin run at the same time keeps its own.
        execucao = os.path.join(pasta, "execucao")
        os.makedirs(execucao, mode=0o700)
        ambiente = dict(os.environ, DISPLAY=":" + numero.decode().strip(), XDG_RUNTIME_DIR=execucao)
        # The session bus, and the accessibility bus it starts on demand, end with this run.
        dentro = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--dentro",
                                 pasta] + argv, env=ambiente, timeout=PRAZO * 8)
        return dentro.returncode
    except (Falha, subprocess.TimeoutExpired) as erro:
        print("FAIL:", erro)
        return 1
    finally:
        parar(xvfb)
        shutil.rmtree(pasta, ignore_errors=True)


# ---- inside the session bus ----

def iniciar_sandbox(sandbox, pasta):
    saida = open(os.path.join(pasta, "sandbox.log"), "w+")
    processo = subprocess.Popen([sandbox, "--port", "0"], stdout=subprocess.PIPE, stderr=saida, text=True)
    linha = esperar(lambda: processo.stdout.readline() or processo.poll() is not None, "the sandbox's address")
    achado = re.search(r"listening on http://127\.0\.0\.1:(\d+)", linha if isinstance(linha, str) else "")
    if not achado:
        raise Falha("the sandbox did not start: %r" % linha)
    return processo, int(achado.group(1))


def preparar_programa(programa, dados, pasta, porta):
    """A copy of the program beside a copy of its data folder, its back end the sandbox on `porta`."""
    destino = os.path.join(pasta, "programa")
    os.makedirs(destino)
    shutil.copy2(programa, os.path.join(destino, "dromik"))
    shutil.copytree(dados, os.path.join(destino, "data"))
    env_file = os.path.join(destino, "data", ".env")
    with open(env_file) as f:
        texto = f.read()
    with open(env_file, "w") as f:
        f.write(re.sub(r"127\.0\.0\.1:\d+", "127.0.0.1:%d" % porta, texto))
    return os.path.join(destino, "dromik")


def iniciar_programa(executavel, pasta):
    casa = os.path.join(pasta, "casa")
    os.makedirs(os.path.join(casa, "run"), mode=0o700)
    ambiente = dict(os.environ, HOME=casa, XDG_RUNTIME_DIR=os.path.join(casa, "run"),
                    XDG_CONFIG_HOME=os.path.join(casa, "config"),
                    XDG_DATA_HOME=os.path.join(casa, "data"), XDG_CACHE_HOME=os.path.join(casa, "cache"),
                    QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    log = open(os.path.join(pasta, "programa.log"), "w")
    return subprocess.Popen([executavel], env=ambiente, stdout=log, stderr=subprocess.STDOUT)


class Leitor:
    """What a screen reader does with the tree of one application."""

    def __init__(self, pid):
        import pyatspi
        from gi.repository import GLib
        self.at = pyatspi
        self.sumiu = GLib.Error  # asked of an element that has just left the tree
        self.pid = pid

    def aplicacao(self):
        desktop = self.at.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.pid:
                app.set_cache_mask(0)  # ask the program every time: the screens change under the walk
                return app
        return None

    def elementos(self):
        """Every element of the application, reached from it down by children. A child must know its
        place: its parent is the element that lists it, at the index it is listed at."""
        app = self.aplicacao()
        if app is None:
            return []
        lista = []
        pilha = [app]
        while pilha:
            no = pilha.pop()
            lista.append(no)
            if len(lista) > 5000:
                raise Falha("the tree does not end")
            try:
                filhos = [(i, no.getChildAtIndex(i)) for i in range(no.childCount)]
            except self.sumiu:
                continue  # it left the tree while walked: a page going, a list filled anew
            for i, filho in filhos:
                if filho is None:
                    continue
                try:
                    indice = filho.getIndexInParent()
                except self.sumiu:
                    continue
                if indice != i:
                    raise Falha("%s is child %d of %s but says it is child %d"
                                % (self.descrever(filho), i, self.descrever(no), indice))
                pilha.append(filho)
        return lista

    def papel(self, no):
        return no.getRoleName()

    def descrever(self, no):
        return "%s %r" % (self.papel(no), no.name)

    def achar(self, papel, nome, visivel=True):
        """The elements of this role and name that the walk reaches (shown ones only, unless told)."""
        achados = []
        for no in self.elementos():
            try:
                if self.papel(no) != papel or no.name != nome:
                    continue
                if visivel and not no.getState().contains(self.at.STATE_SHOWING):
                    continue
            except self.sumiu:
                continue
            achados.append(no)
        return achados

    def agora(self, papel, nome):
        """What `achar` finds now, walked again while the tree changes under the walk (an element found
        leaving, or a child out of its place for a moment); a tree that stays wrong fails at the deadline."""
        return esperar(lambda: [self.achar(papel, nome)], "a whole walk of the tree")[0]

    def um(self, papel, nome):
        return esperar(lambda: (self.achar(papel, nome) or [None])[0], "%s %r in the tree" % (papel, nome))

    def estados(self, no):
        return " ".join(sorted(self.at.stateToString(e) for e in no.getState().getStates()))

    def estado(self, no, estado):
        return no.getState().contains(estado)

    def acionar(self, no, acao):
        acoes = no.queryAction()
        for i in range(acoes.nActions):
            if acoes.getName(i).lower() == acao.lower():
                acoes.doAction(i)
                return
        raise Falha("%s has no action %s" % (self.descrever(no), acao))

    def centro(self, no):
        caixa = no.queryComponent().getExtents(self.at.DESKTOP_COORDS)
        return caixa.x + caixa.width // 2, caixa.y + caixa.height // 2

    def no_ponto(self, x, y):
        """What hit-testing from the window finds at a point of the screen, as a screen reader under the
        pointer or a touch asks."""
        app = self.aplicacao()
        for i in range(app.childCount):
            janela = app.getChildAtIndex(i)
            if janela is not None and janela.queryComponent().contains(x, y, self.at.DESKTOP_COORDS):
                return janela.queryComponent().getAccessibleAtPoint(x, y, self.at.DESKTOP_COORDS)
        return None

    def alcancar(self, no, papel, nome):
        """Hit-testing at the centre of `no` reaches it, polled: a page still sliding in settles first, and a
        point that keeps reaching something else fails at the deadline with what it reached."""
        def no_centro():
            x, y = self.centro(no)
            achado = self.no_ponto(x, y)
            if achado is None or self.papel(achado) != papel or achado.name != nome:
                raise Falha("at the centre of %s hit-testing finds %s"
                            % (nome, self.descrever(achado) if achado is not None else "nothing"))
            return achado
        return esperar(no_centro, "hit-testing at the centre of %s reaching it" % nome)

    def mostrados(self):
        """The elements that show now, each with its role, name, description and states, reached from the
        application down as `elementos` reaches them; what does not show is not walked into (a page under
        the one on top)."""
        app = self.aplicacao()
        if app is None:
            return []
        vistos = []
        pilha = [(app, None, -1)]
        while pilha:
            no, pai, indice = pilha.pop()
            try:
                estados = no.getState()
                if pai is not None:
                    if not estados.contains(self.at.STATE_SHOWING):
                        continue
                    if no.getIndexInParent() != indice:
                        raise Falha("%s is child %d of %s but says it is child %d"
                                    % (self.descrever(no), indice, self.descrever(pai), no.getIndexInParent()))
                    vistos.append((no, self.papel(no), no.name or "", no.description or "", estados))
                filhos = [(i, no.getChildAtIndex(i)) for i in range(no.childCount)]
            except self.sumiu:
                continue
            if len(vistos) > 5000:
                raise Falha("the tree does not end")
            for i, filho in filhos:
                if filho is not None:
                    pilha.append((filho, no, i))
        return vistos

    def focado(self, no):
        try:
            return no.getState().contains(self.at.STATE_FOCUSED)
        except self.sumiu:
            return False

    def digitar(self, texto):
        for letra in texto:
            self.at.Registry.generateKeyboardEvent(0, letra, self.at.KEY_STRING)

    def tecla(self, keysym):
        self.at.Registry.generateKeyboardEvent(keysym, None, self.at.KEY_SYM)


RETURN = 0xFF0D
TAB = 0xFF09
DOWN = 0xFF54
SPACE = 0x20

# What acts when pressed or picked, and what of it is checkable, as AT-SPI names their roles.
# (Qt Quick's pages read as page tabs, the program has no tab bar: page tabs are left out.)
ACIONAVEIS = {"push button", "toggle button", "check box", "radio button", "combo box", "list item", "menu item",
              "check menu item", "radio menu item", "switch"}
MARCAVEIS = {"toggle button", "check box", "radio button", "check menu item", "radio menu item", "switch"}
# The menu's buttons that are not routes.
FORA_DAS_ROTAS = {"Perfil", "Consultar unit", "Sair", "Informações do Dispositivo"}


def verificar(condicao, mensagem):
    if not condicao:
        raise Falha(mensagem)


def percorrer(leitor):
    at = leitor.at
    # The login page: its fields and buttons, each with its name.
    usuario = leitor.um("text", "Usuário")
    senha = leitor.um("password text", "Senha")
    mostrar = leitor.um("push button", "Mostrar senha")
    entrar = leitor.um("push button", "Entrar")
    for no in (usuario, senha, mostrar, entrar):
        verificar(leitor.estado(no, at.STATE_ENABLED), "%s reads as disabled" % leitor.descrever(no))
    verificar(leitor.estado(senha, at.STATE_EDITABLE), "the password field reads as not editable")

    # Hit-testing at a button's centre reaches that button, not the page around it.
    leitor.alcancar(entrar, "push button", "Entrar")

    # The user name, then the password: typed as a keyboard would, never given out. The window has no
    # window manager to activate it: the focus is put in the field as assistive technology puts it.
    leitor.acionar(usuario, "SetFocus")
    esperar(lambda: leitor.estado(usuario, at.STATE_FOCUSED), "the focus in Usuário")
    leitor.digitar("operador")
    esperar(lambda: usuario.queryText().getText(0, -1) == "operador", "operador typed into Usuário")
    leitor.acionar(senha, "SetFocus")
    esperar(lambda: leitor.estado(senha, at.STATE_FOCUSED), "the focus in Senha")
    # Leaving a field with one of the two empty is refused with a message; it is read and answered.
    for ok in leitor.agora("push button", "OK"):
        try:
            leitor.acionar(ok, "Press")
        except leitor.sumiu:
            pass  # answered already
    esperar(lambda: not leitor.achar("push button", "OK"), "the message answered")
    esperar(lambda: leitor.estado(senha, at.STATE_FOCUSED), "the focus back in Senha")
    leitor.digitar(SENHA)
    texto = senha.queryText()
    esperar(lambda: texto.characterCount == len(SENHA), "the password typed")
    lido = [texto.getText(0, -1), senha.name, senha.description,
            texto.getTextAtOffset(0, at.TEXT_BOUNDARY_LINE_START)[0]]
    verificar(not any(SENHA in parte for parte in lido), "the password field gives out what was typed: %r" % lido)
    # Enter at a hand's pace: keys typed at machine speed and ended by Enter are a scanner's, which the password
    # field refuses.
    time.sleep(0.15)
    leitor.tecla(RETURN)

    # The menu: its cards are buttons, named by their screens; the plain one of a name has no description.
    movimentacao = esperar(lambda: [no for no in leitor.achar("push button", "Movimentação")
                                    if not no.description], "the card Movimentação")[0]
    leitor.um("push button", "Recebimento")
    leitor.um("push button", "Sair")

    # A screen: its unit field, and a button that is off reads as disabled.
    leitor.acionar(movimentacao, "Press")
    leitor.um("text", "Unit")
    limpar = leitor.um("push button", "Limpar produto")
    verificar(not leitor.estado(limpar, at.STATE_ENABLED) and not leitor.estado(limpar, at.STATE_SENSITIVE),
              "Limpar produto is greyed but reads as enabled")
    leitor.um("combo box", "Bloco Destino")
    leitor.alcancar(limpar, "push button", "Limpar produto")
    ate_o_menu(leitor)

    # Where the time goes, told in the log.
    for etapa in (caixa_de_selecao, so_teclado, percorrer_rotas):
        inicio = time.monotonic()
        etapa(leitor)
        print("%s: %.1f s" % (etapa.__name__, time.monotonic() - inicio), flush=True)


def faltas_do_que_mostra(leitor, onde, vistos=None):
    """What a screen reader would miss on what shows now (or in the walk `vistos`): a control that acts with
    no name, a checked one not read as a check box, radio button or switch."""
    at = leitor.at
    faltas = []
    for no, papel, nome, descricao, estados in (leitor.mostrados() if vistos is None else vistos):
        quem = "%s: %s %r" % (onde, papel, nome)
        if papel in ACIONAVEIS and not nome.strip():
            faltas.append(quem + " has no name" + (" (description %r)" % descricao if descricao else ""))
        # Qt 6.4's bridge says "checkable" by the role alone: what is checked reads as one that can be.
        if estados.contains(at.STATE_CHECKED) and papel not in MARCAVEIS:
            faltas.append(quem + " is checked but not read as a check box, radio button or switch")
    return faltas


def ate_o_menu(leitor, vistos=None):
    """Back to the menu from wherever a route left the window: the back arrow, and "Sim" or "OK" to what
    is asked on the way, each pressed once and seen to go before the next, until the menu's cards show;
    the menu's walk. `vistos`: a walk of the window just made."""
    ultimo = [vistos]

    def proximo():
        vistos = ultimo[0] if ultimo[0] is not None else leitor.mostrados()
        ultimo[0] = None
        achados = {}
        for no, papel, nome, _, _ in vistos:
            if papel == "push button" and nome in ("Sair", "Sim", "OK", "Voltar"):
                achados.setdefault(nome, no)
        achados["*"] = vistos
        return achados
    fim = time.monotonic() + PRAZO
    while True:
        achados = esperar(lambda: [proximo()], "a walk of the window")[0]
        if "Sair" in achados:
            return achados["*"]
        alvo = next((nome for nome in ("Sim", "OK", "Voltar") if nome in achados), None)
        if alvo is not None:
            def foi():
                # One walk a poll, kept for the next step: the press gone, or the menu back.
                visto = proximo()
                return visto if alvo not in visto or "Sair" in visto else None
            try:
                leitor.acionar(achados[alvo], "Press")
                ultimo[0] = esperar(foi, alvo + " pressed and gone")["*"]
            except leitor.sumiu:
                pass
        if time.monotonic() > fim:
            raise Falha("not back at the menu within %.0f s" % PRAZO)
        time.sleep(0.05)


def cartoes(leitor):
    """The menu's route cards, in their order: (name, description) of each."""
    def ler():
        achados = [(nome, descricao) for _, papel, nome, descricao, _ in leitor.mostrados()
                   if papel == "push button" and nome not in FORA_DAS_ROTAS]
        return achados if len(achados) > 1 else None
    return esperar(ler, "the menu's cards")


def abrir_pelo_menu(leitor, nome, descricao, vistos=None):
    """The route of the card named so, pressed as assistive technology presses it; the walk of what shows
    once its page is in: the menu's cards gone and a control of the page that acts shown. `vistos`: a walk of
    the menu just made."""
    def achar(vistos):
        for no, papel, n, d, _ in vistos:
            if papel == "push button" and n == nome and d == descricao:
                return no
        return None
    card = (vistos is not None and achar(vistos)) or esperar(lambda: achar(leitor.mostrados()),
                                                            "the card %s (%s)" % (nome, descricao))
    leitor.acionar(card, "Press")

    def aberta():
        vistos = leitor.mostrados()
        if any(p == "push button" and n == "Sair" for _, p, n, _, _ in vistos):
            return None
        return vistos if any(p in ACIONAVEIS for _, p, _, _, _ in vistos) else None
    return esperar(aberta, "the route %s open" % nome)


def percorrer_rotas(leitor):
    """Every route of the menu, opened from it and read as it first shows; the faults of all of them at once."""
    faltas = faltas_do_que_mostra(leitor, "menu")
    lista = cartoes(leitor)
    # Cards of one name tell themselves apart.
    por_nome = {}
    for nome, descricao in lista:
        por_nome.setdefault(nome, []).append(descricao)
    for nome, descricoes in por_nome.items():
        if len(set(descricoes)) != len(descricoes):
            faltas.append("menu: the cards %r are not told apart: %r" % (nome, descricoes))
    menu = None
    inicio = time.monotonic()
    for nome, descricao in lista:
        pagina = abrir_pelo_menu(leitor, nome, descricao, menu)
        onde = nome + (" (%s)" % descricao if descricao else "")
        faltas += faltas_do_que_mostra(leitor, onde, pagina)
        menu = ate_o_menu(leitor, pagina)
    print("read %d routes in %.1f s" % (len(lista), time.monotonic() - inicio), flush=True)
    verificar(not faltas, "\n".join(faltas))
    return lista


def caixa_de_selecao(leitor):
    """The damage screen's "Mudar Posição": a check box that says whether it is checked, and toggles."""
    at = leitor.at
    abrir_pelo_menu(leitor, "Avaria", "")
    caixa = leitor.um("check box", "Mudar Posição")
    verificar(not leitor.estado(caixa, at.STATE_CHECKED),
              "Mudar Posição does not read as an unchecked check box: %s" % leitor.estados(caixa))
    leitor.acionar(caixa, "Toggle")
    esperar(lambda: leitor.estado(caixa, at.STATE_CHECKED), "Mudar Posição read as checked")
    ate_o_menu(leitor)


def foco(leitor):
    """What has the keyboard now, as a screen reader tells it: role, name and description of each element
    that says it is focused (the scopes around the focused control say so too)."""
    return tuple(sorted((papel, nome, descricao) for _, papel, nome, descricao, estados in leitor.mostrados()
                        if estados.contains(leitor.at.STATE_FOCUSED)))


def tab_ate(leitor, no, descricao, vezes=80):
    """Tab until `no` has the keyboard, each Tab seen to move it before the next."""
    for _ in range(vezes):
        if leitor.focado(no):
            return
        antes = foco(leitor)
        if os.environ.get("ARVORE_DEBUG"):
            print("foco:", antes, flush=True)
        leitor.tecla(TAB)
        esperar(lambda: leitor.focado(no) or foco(leitor) != antes, "Tab moving the keyboard on the way to " + descricao)
    raise Falha("Tab never reaches " + descricao)


def so_teclado(leitor):
    """The keyboard alone: Tab to the card of the mass movement, Enter opens it; a code read into its unit
    field, its batch chosen from the list, CONFIRMAR pressed, and its answer read."""
    at = leitor.at
    tab_ate(leitor, leitor.um("push button", "Movimentação em Massa"), "the card Movimentação em Massa")
    leitor.tecla(RETURN)
    unit = leitor.um("text", "Unit")
    tab_ate(leitor, unit, "the unit field")
    leitor.digitar("sbx0000501")
    leitor.tecla(RETURN)
    leitor.um("list item", "Remover SBX0000501")
    lote = leitor.um("combo box", "Lote")
    esperar(lambda: leitor.estado(lote, at.STATE_ENABLED), "Lote enabled")
    tab_ate(leitor, lote, "Lote")
    leitor.tecla(RETURN)
    leitor.um("list item", "Lote A-01 Bobinas")
    # Down from the search box to the first entry, Enter chooses it.
    leitor.tecla(DOWN)
    leitor.tecla(RETURN)
    esperar(lambda: "Lote A-01 Bobinas" in (lote.description or ""), "Lote reading its chosen batch")
    confirmar = leitor.um("push button", "CONFIRMAR")
    tab_ate(leitor, confirmar, "CONFIRMAR")
    # Space presses the button that has the keyboard.
    leitor.tecla(SPACE)
    esperar(lambda: any("movimentadas com sucesso" in (n + " " + d) for _, _, n, d, _ in leitor.mostrados()),
            "the answer read")
    ate_o_menu(leitor)
    so_teclado_pergunta(leitor)


def escolher(leitor, caixa, descricao, escolhido, lido=None, descidas=1):
    """A drop-down chosen by the keyboard: Tab to it, Enter opens its list, Down from the search box to the
    entry `escolhido` (`descidas` down), Enter chooses it; read back as what it shows (`lido`, the entry unless
    told)."""
    at = leitor.at
    esperar(lambda: leitor.estado(caixa, at.STATE_ENABLED), descricao + " enabled")
    tab_ate(leitor, caixa, descricao)
    leitor.tecla(RETURN)
    leitor.um("list item", escolhido)
    for _ in range(descidas):
        leitor.tecla(DOWN)
    leitor.tecla(RETURN)
    lido = lido or escolhido
    esperar(lambda: lido in (caixa.description or ""), descricao + " reading " + lido)


def so_teclado_pergunta(leitor):
    """The keyboard alone through a question: the stuffing screen opened by Tab and Enter, its booking and a
    container holding codes chosen, CONFIRMAR pressed, "Sim" reached by Tab and answered by Enter, and the
    stuffing seen done."""
    tab_ate(leitor, leitor.um("push button", "Estufagem"), "the card Estufagem")
    leitor.tecla(RETURN)
    booking = leitor.um("combo box", "Booking")
    escolher(leitor, booking, "Booking", "BK-2024-001")
    # The container that holds three codes: an empty one is not asked about.
    escolher(leitor, leitor.um("combo box", "Container"), "Container", "MSCU7654321 - REM-5502", "MSCU7654321", 2)
    esperar(lambda: any(p == "push button" and n.startswith("Qtde Rec: 3/") for _, p, n, _, _ in leitor.mostrados()),
            "Qtde Rec: 3 read")
    confirmar = leitor.um("push button", "CONFIRMAR")
    tab_ate(leitor, confirmar, "CONFIRMAR")
    leitor.tecla(SPACE)
    # The question takes the keyboard: Tab stays among its buttons and reaches "Sim"; Enter answers it.
    sim = leitor.um("push button", "Sim")
    tab_ate(leitor, sim, "Sim", vezes=4)
    # At a hand's pace: an Enter that ends a run of keys at machine speed is a scanner's.
    time.sleep(0.15)
    leitor.tecla(RETURN)
    esperar(lambda: not leitor.achar("push button", "Sim"), "the question answered by Enter")
    # Stuffed: the form empties once the shown outcome has had its time.
    esperar(lambda: "BK-2024-001" not in (booking.description or ""), "the form emptied after the stuffing")
    ate_o_menu(leitor)


def dentro(pasta, programa, sandbox, dados):
    servidor = None
    app = None
    try:
        servidor, porta = iniciar_sandbox(sandbox, pasta)
        app = iniciar_programa(preparar_programa(programa, dados, pasta, porta), pasta)
        leitor = Leitor(app.pid)
        esperar(lambda: app.poll() is not None or leitor.aplicacao(), "the program on the accessibility bus")
        verificar(app.poll() is None, "the program stopped")
        percorrer(leitor)
        print("PASS: the tree is whole from the application down")
        return 0
    except Exception as erro:
        print("FAIL:", erro if isinstance(erro, Falha) else repr(erro))
        for nome in ("sandbox.log", "programa.log"):
            caminho = os.path.join(pasta, nome)
            if os.path.exists(caminho):
                with open(caminho) as log:
                    sys.stdout.write("--- %s\n%s" % (nome, log.read()[-6000:]))
        return 1
    finally:
        parar(app)
        parar(servidor)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if len(sys.argv) > 1 and sys.argv[1] == "--dentro":
        sys.exit(dentro(*sys.argv[2:6]))
    if len(sys.argv) != 4:
        print(__doc__)
        sys.exit(2)
    sys.exit(principal(sys.argv[1:]))
