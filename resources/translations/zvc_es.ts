<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>Single %1</source>
        <translation>Carta suelta %1</translation>
    </message>
    <message>
        <source>Pair of %1s</source>
        <translation>Pareja de %1</translation>
    </message>
    <message>
        <source>Three %1s</source>
        <translation>Trío de %1</translation>
    </message>
    <message>
        <source>Three %1s with one</source>
        <translation>Trío de %1 con una</translation>
    </message>
    <message>
        <source>Three %1s with a pair</source>
        <translation>Trío de %1 con pareja</translation>
    </message>
    <message>
        <source>Straight of %1</source>
        <translation>Escalera de %1</translation>
    </message>
    <message>
        <source>Pair straight of %1</source>
        <translation>Escalera de %1 parejas</translation>
    </message>
    <message>
        <source>Plane of %1</source>
        <translation>Avión de %1</translation>
    </message>
    <message>
        <source>Plane of %1 with wings</source>
        <translation>Avión de %1 con alas</translation>
    </message>
    <message>
        <source>Four %1s with two</source>
        <translation>Cuatro %1 con dos</translation>
    </message>
    <message>
        <source>Four %1s with two pairs</source>
        <translation>Cuatro %1 con dos parejas</translation>
    </message>
    <message>
        <source>Bomb of %1s</source>
        <translation>Bomba de %1</translation>
    </message>
    <message>
        <source>Single %1%2</source>
        <translation>Carta suelta %1%2</translation>
    </message>
    <message>
        <source>Three with one</source>
        <translation>Trío con una</translation>
    </message>
    <message>
        <source>Three with a pair</source>
        <translation>Trío con pareja</translation>
    </message>
    <message>
        <source>Plane with singles</source>
        <translation>Avión con cartas sueltas</translation>
    </message>
    <message>
        <source>Plane with pairs</source>
        <translation>Avión con parejas</translation>
    </message>
    <message>
        <source>Four with two pairs</source>
        <translation>Cuatro con dos parejas</translation>
    </message>
    <message>
        <source>small joker</source>
        <translation>comodín pequeño</translation>
    </message>
    <message>
        <source>big joker</source>
        <translation>comodín grande</translation>
    </message>
    <message>
        <source>Those cards do not make a play.</source>
        <translation>Esas cartas no forman una jugada.</translation>
    </message>
    <message>
        <source>%1 Heads-Up</source>
        <translation>%1 mano a mano</translation>
    </message>
    <message>
        <source>Heads-Up</source>
        <translation>Mano a mano</translation>
    </message>
    <message>
        <source>Heads-Up · %1</source>
        <translation>Mano a mano · %1</translation>
    </message>
    <message>
        <source>Cash table.</source>
        <translation>Mesa de cash.</translation>
    </message>
    <message>
        <source>Sit &amp; Go.</source>
        <translation>Sit &amp; Go.</translation>
    </message>
    <message>
        <source>Steady blinds. Rebuy when you run out. Play as long as you like.</source>
        <translation>Ciegas fijas. Recompra cuando te quedes sin fichas. Juega cuanto quieras.</translation>
    </message>
    <message>
        <source>One opponent. Blinds climb until one of you is out.</source>
        <translation>Un rival. Las ciegas suben hasta que uno de los dos quede fuera.</translation>
    </message>
    <message>
        <source>Everyone starts equal. Blinds rise. Last one standing wins.</source>
        <translation>Todos empiezan igual. Las ciegas suben. Gana el último que quede.</translation>
    </message>
    <message>
        <source>Two cards each, five shared. No limit.</source>
        <translation>Dos cartas cada uno, cinco comunes. Sin límite.</translation>
    </message>
    <message>
        <source>Four cards each, use exactly two. Pot limit.</source>
        <translation>Cuatro cartas cada uno; se usan exactamente dos. Límite del bote.</translation>
    </message>
    <message>
        <source>36 cards, sixes and up. Flush beats a full house. Antes.</source>
        <translation>36 cartas, del seis en adelante. El color gana al full. Antes.</translation>
    </message>
    <message>
        <source>3 players, 500 chips, blinds rise every 3 hands. A prize multiplier is spun before the first hand: ×2 to ×1000.</source>
        <translation>3 jugadores, 500 fichas, las ciegas suben cada 3 manos. Antes de la primera mano se sortea un multiplicador del premio: de ×2 a ×1000.</translation>
    </message>
    <message>
        <source>Draw 1</source>
        <translation>Robar 1</translation>
    </message>
    <message>
        <source>Draw 3</source>
        <translation>Robar 3</translation>
    </message>
    <message>
        <source>Turn the waste back over.</source>
        <translation>Vuelve a girar el descarte.</translation>
    </message>
    <message>
        <source>Turn over the stock.</source>
        <translation>Da la vuelta al mazo.</translation>
    </message>
    <message>
        <source>Tap a card and it goes where it can: to a foundation if it fits, otherwise to the best pile. Or drag it where you want it. Undo takes back your last 400 moves, one at a time; a game you come back to later keeps its last 60.</source>
        <translation>Toca una carta y irá donde pueda: a una fundación si encaja, si no a la mejor pila. O arrástrala adonde quieras. Deshacer revierte tus últimos 400 movimientos, de uno en uno; una partida a la que vuelves más tarde conserva los últimos 60.</translation>
    </message>
    <message>
        <source>1 suit</source>
        <translation>1 palo</translation>
    </message>
    <message>
        <source>2 suits</source>
        <translation>2 palos</translation>
    </message>
    <message>
        <source>4 suits</source>
        <translation>4 palos</translation>
    </message>
    <message>
        <source>Fill every empty column before you deal.</source>
        <translation>Llena todas las columnas vacías antes de repartir.</translation>
    </message>
    <message>
        <source>Deal a new row.</source>
        <translation>Reparte una fila nueva.</translation>
    </message>
    <message>
        <source>The computer found no way to win these deals. Take a seat to play this one, or start a new game.</source>
        <translation>El ordenador no encontró cómo ganar estas partidas. Siéntate para jugar esta o empieza una partida nueva.</translation>
    </message>
    <message>
        <source>Mission complete +%1 XP</source>
        <translation>Misión cumplida +%1 XP</translation>
    </message>
    <message>
        <source>%1 belt · unlocked %2</source>
        <translation>Cinturón %1 · desbloqueado: %2</translation>
    </message>
    <message>
        <source>Level %1: %2!</source>
        <translation>¡Nivel %1: %2!</translation>
    </message>
    <message>
        <source>Level %1: %2 belt!</source>
        <translation>¡Nivel %1: cinturón %2!</translation>
    </message>
    <message>
        <source>Achievement +%1 XP</source>
        <translation>Logro +%1 XP</translation>
    </message>
    <message>
        <source>Achievement</source>
        <translation>Logro</translation>
    </message>
    <message>
        <source>Come back tomorrow for more</source>
        <translation>Vuelve mañana para más</translation>
    </message>
    <message>
        <source>Daily bonus +%1 XP</source>
        <translation>Bono diario +%1 XP</translation>
    </message>
    <message>
        <source>You won! +%1 XP</source>
        <translation>¡Has ganado! +%1 XP</translation>
    </message>
    <message>
        <source>Finished 2nd +%1 XP</source>
        <translation>2.º puesto +%1 XP</translation>
    </message>
    <message>
        <source>Finished 3rd +%1 XP</source>
        <translation>3.er puesto +%1 XP</translation>
    </message>
    <message>
        <source>Finished %1th +%2 XP</source>
        <translation>%1.º puesto +%2 XP</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Computer players fill the other seats.</source>
        <translation>Gana a la banca sin pasarte de 21. El ordenador ocupa los demás asientos.</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>%1 log</source>
        <translation>Registro de %1</translation>
    </message>
    <message>
        <source>4 players. Set 13 cards into three rows in secret. Shoot, home runs and special hands.</source>
        <translation>4 jugadores. Coloca 13 cartas en tres filas en secreto. Disparos, home runs y manos especiales.</translation>
    </message>
    <message>
        <source>3 players. Build three rows face up, a few cards at a time. Royalties and Fantasyland.</source>
        <translation>3 jugadores. Forma tres filas boca arriba, unas cartas cada vez. Royalties y Fantasyland.</translation>
    </message>
    <message>
        <source>Klondike. Draw one or three, undo, hints, and deals that can always be won.</source>
        <translation>Klondike. Roba una o tres, deshacer, pistas y partidas que siempre se pueden ganar.</translation>
    </message>
    <message>
        <source>Eight columns and four free cells. Nearly every deal can be won with careful play.</source>
        <translation>Ocho columnas y cuatro celdas libres. Casi todas las partidas se ganan jugando con cuidado.</translation>
    </message>
    <message>
        <source>Build whole suits from king to ace. One, two or four suits.</source>
        <translation>Forma palos completos del rey al as. Uno, dos o cuatro palos.</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Sietes</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>Ochos</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Nueves</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Dieces</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Jotas</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Reinas</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Reyes</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Ases</translation>
    </message>
    <message>
        <source>%1-high</source>
        <translation>Carta alta: %1</translation>
    </message>
    <message>
        <source>Pair of %1</source>
        <translation>Pareja de %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Three %1</source>
        <translation>Trío de %1</translation>
    </message>
    <message>
        <source>%1-high Straight</source>
        <translation>Escalera hasta %1</translation>
    </message>
    <message>
        <source>%1-high Flush</source>
        <translation>Color, carta alta %1</translation>
    </message>
    <message>
        <source>%1 full of %2</source>
        <translation>Full de %1 con %2</translation>
    </message>
    <message>
        <source>Four %1</source>
        <translation>Póquer de %1</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Escalera real</translation>
    </message>
    <message>
        <source>%1-high Straight Flush</source>
        <translation>Escalera de color hasta %1</translation>
    </message>
    <message>
        <source>High Card</source>
        <translation>Carta alta</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Escalera de color</translation>
    </message>
    <message>
        <source>Preflop</source>
        <translation>Preflop</translation>
    </message>
    <message>
        <source>Showdown</source>
        <translation>Showdown</translation>
    </message>
    <message>
        <source>Strong spot. Calling is clearly profitable, raising is reasonable.</source>
        <translation>Buena situación. Igualar es claramente rentable y subir es razonable.</translation>
    </message>
    <message>
        <source>The price is right. Calling is profitable in the long run.</source>
        <translation>El precio es bueno. Igualar es rentable a la larga.</translation>
    </message>
    <message>
        <source>The price is too high for your chances. Folding is the safe play.</source>
        <translation>El precio es demasiado alto para tus opciones. Retirarse es lo seguro.</translation>
    </message>
    <message>
        <source>You are well ahead. A bet builds the pot.</source>
        <translation>Vas muy por delante. Una apuesta hace crecer el bote.</translation>
    </message>
    <message>
        <source>Slightly ahead. A small bet or a check are both fine.</source>
        <translation>Ligeramente por delante. Una apuesta pequeña o pasar, ambas valen.</translation>
    </message>
    <message>
        <source>Behind or unsure. Checking is cheap.</source>
        <translation>Por detrás o con dudas. Pasar sale barato.</translation>
    </message>
    <message>
        <source>Pocket %1</source>
        <translation>Pareja de %1 en mano</translation>
    </message>
    <message>
        <source>%1-%2 suited</source>
        <translation>%1-%2 del mismo palo</translation>
    </message>
    <message>
        <source>%1-%2 offsuit</source>
        <translation>%1-%2 de distinto palo</translation>
    </message>
    <message>
        <source>%1 three of a suit</source>
        <translation>%1, tres del mismo palo</translation>
    </message>
    <message>
        <source>%1 single-suited</source>
        <translation>%1, un palo doble</translation>
    </message>
    <message>
        <source>%1 double-suited</source>
        <translation>%1, dos palos dobles</translation>
    </message>
    <message>
        <source>%1 rainbow</source>
        <translation>%1, cuatro palos</translation>
    </message>
    <message>
        <source>Play 10 hands</source>
        <translation>Juega 10 manos</translation>
    </message>
    <message>
        <source>Play 25 hands</source>
        <translation>Juega 25 manos</translation>
    </message>
    <message>
        <source>Win 3 hands</source>
        <translation>Gana 3 manos</translation>
    </message>
    <message>
        <source>Win 6 hands</source>
        <translation>Gana 6 manos</translation>
    </message>
    <message>
        <source>Win 2 hands at showdown</source>
        <translation>Gana 2 manos en el showdown</translation>
    </message>
    <message>
        <source>Win a pot of 20 big blinds or more</source>
        <translation>Gana un bote de 20 ciegas grandes o más</translation>
    </message>
    <message>
        <source>Win with two pair or better, twice</source>
        <translation>Gana dos veces con doble pareja o más</translation>
    </message>
    <message>
        <source>Finish a Sit &amp; Go</source>
        <translation>Termina un Sit &amp; Go</translation>
    </message>
    <message>
        <source>Finish in the top three of a Sit &amp; Go</source>
        <translation>Termina entre los tres primeros de un Sit &amp; Go</translation>
    </message>
    <message>
        <source>First Steps</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Play your first hand.</source>
        <translation>Juega tu primera mano.</translation>
    </message>
    <message>
        <source>First Blood</source>
        <translation>Primera sangre</translation>
    </message>
    <message>
        <source>Win a hand.</source>
        <translation>Gana una mano.</translation>
    </message>
    <message>
        <source>Regular player</source>
        <translation>Jugador habitual</translation>
    </message>
    <message>
        <source>Play 100 hands.</source>
        <translation>Juega 100 manos.</translation>
    </message>
    <message>
        <source>Pot Collector</source>
        <translation>Coleccionista de botes</translation>
    </message>
    <message>
        <source>Win 50 hands.</source>
        <translation>Gana 50 manos.</translation>
    </message>
    <message>
        <source>Show and Tell</source>
        <translation>Cartas sobre la mesa</translation>
    </message>
    <message>
        <source>Win a hand at showdown.</source>
        <translation>Gana una mano en el showdown.</translation>
    </message>
    <message>
        <source>Flush with Success</source>
        <translation>Color de victoria</translation>
    </message>
    <message>
        <source>Win with a flush or better.</source>
        <translation>Gana con color o mejor.</translation>
    </message>
    <message>
        <source>Full House Party</source>
        <translation>Casa llena</translation>
    </message>
    <message>
        <source>Win with a full house or better.</source>
        <translation>Gana con full o mejor.</translation>
    </message>
    <message>
        <source>Quad Squad</source>
        <translation>Escuadrón de póquer</translation>
    </message>
    <message>
        <source>Win with four of a kind or better.</source>
        <translation>Gana con póquer o mejor.</translation>
    </message>
    <message>
        <source>Big Fish</source>
        <translation>Pez gordo</translation>
    </message>
    <message>
        <source>Win a pot of 30 big blinds or more.</source>
        <translation>Gana un bote de 30 ciegas grandes o más.</translation>
    </message>
    <message>
        <source>Nerves of Steel</source>
        <translation>Nervios de acero</translation>
    </message>
    <message>
        <source>Win a hand while all-in.</source>
        <translation>Gana una mano yendo all-in.</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Campeón</translation>
    </message>
    <message>
        <source>Win a Sit &amp; Go.</source>
        <translation>Gana un Sit &amp; Go.</translation>
    </message>
    <message>
        <source>On the Podium</source>
        <translation>En el podio</translation>
    </message>
    <message>
        <source>Finish in the money in a Sit &amp; Go.</source>
        <translation>Termina en premios en un Sit &amp; Go.</translation>
    </message>
    <message>
        <source>Duelist</source>
        <translation>Duelista</translation>
    </message>
    <message>
        <source>Win a heads-up match.</source>
        <translation>Gana un mano a mano.</translation>
    </message>
    <message>
        <source>Regular Visitor</source>
        <translation>Visitante habitual</translation>
    </message>
    <message>
        <source>Claim the daily bonus 3 days in a row.</source>
        <translation>Reclama el bono diario 3 días seguidos.</translation>
    </message>
    <message>
        <source>Dedicated</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Claim the daily bonus 7 days in a row.</source>
        <translation>Reclama el bono diario 7 días seguidos.</translation>
    </message>
    <message>
        <source>Orange Belt</source>
        <translation>Cinturón naranja</translation>
    </message>
    <message>
        <source>Reach level 10.</source>
        <translation>Llega al nivel 10.</translation>
    </message>
    <message>
        <source>Generous</source>
        <translation>Generoso</translation>
    </message>
    <message>
        <source>Tip the dealer 5 times.</source>
        <translation>Da propina al crupier 5 veces.</translation>
    </message>
    <message>
        <source>Jackpot Winner</source>
        <translation>Ganador del jackpot</translation>
    </message>
    <message>
        <source>Win a Jackpot game.</source>
        <translation>Gana una partida Jackpot.</translation>
    </message>
    <message>
        <source>Lucky Spin</source>
        <translation>Giro afortunado</translation>
    </message>
    <message>
        <source>Spin a jackpot of ×25 or more.</source>
        <translation>Saca un jackpot de ×25 o más.</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>Jade</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Medianoche</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>Burdeos</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Carbón</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message>
        <source>Ember</source>
        <translation>Brasa</translation>
    </message>
    <message>
        <source>Lacquer</source>
        <translation>Laca</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Sencillo</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronce</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubí</translation>
    </message>
    <message>
        <source>%1 frame</source>
        <translation>Marco %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <comment>1 round</comment>
        <translation>
            <numerusform>%n ronda</numerusform>
            <numerusform>%n rondas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deals</source>
        <comment>1 deal</comment>
        <translation>
            <numerusform>%n reparto</numerusform>
            <numerusform>%n repartos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <comment>1 minute ago</comment>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hands · %2 won</source>
        <comment>%1 hand · %2 won</comment>
        <translation>
            <numerusform>%1 mano · %2 ganadas</numerusform>
            <numerusform>%1 manos · %2 ganadas</numerusform>
        </translation>
    </message>
    <message>
        <source>About Zanvik Cards</source>
        <translation>Acerca de Zanvik Cards</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Zanvik Cards</source>
        <translation>Salir de Zanvik Cards</translation>
    </message>
    <message>
        <source>Play money only. No real-money gambling.</source>
        <translation>Solo dinero de juego. Sin apuestas con dinero real.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Loose, makes mistakes. Good for learning.</source>
        <translation>Juega suelto y comete errores. Ideal para aprender.</translation>
    </message>
    <message>
        <source>Solid, mixed styles.</source>
        <translation>Sólido, estilos variados.</translation>
    </message>
    <message>
        <source>Careful about odds, bluffs when it pays.</source>
        <translation>Cuidadoso con las probabilidades, farolea cuando compensa.</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Retirarse</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>All-in %1</source>
        <translation>All-in %1</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Igualar %1</translation>
    </message>
    <message>
        <source>Raise to %1</source>
        <translation>Subir a %1</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Subir %1</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.º</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>The host removed you from the table.</source>
        <translation>El anfitrión te ha sacado de la mesa.</translation>
    </message>
    <message>
        <source>The versions of Zanvik Cards differ. Update the app on every device to play together.</source>
        <translation>Las versiones de Zanvik Cards no coinciden. Actualiza la app en todos los dispositivos para jugar juntos.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>La mesa está llena.</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>El anfitrión ha cerrado la mesa.</translation>
    </message>
    <message>
        <source>The game has already started.</source>
        <translation>La partida ya ha empezado.</translation>
    </message>
    <message>
        <source>The game has not started yet. Join as a player instead.</source>
        <translation>La partida aún no ha empezado. Únete como jugador.</translation>
    </message>
    <message>
        <source>That seat is not available.</source>
        <translation>Ese asiento no está disponible.</translation>
    </message>
    <message>
        <source>That player has another request to answer.</source>
        <translation>Ese jugador tiene otra solicitud pendiente de respuesta.</translation>
    </message>
    <message>
        <source>The player wants to keep the seat.</source>
        <translation>El jugador quiere conservar su asiento.</translation>
    </message>
    <message>
        <source>No answer. The seat stays as it is.</source>
        <translation>Sin respuesta. El asiento se queda como está.</translation>
    </message>
    <message>
        <source>There is no computer player to take the seat from.</source>
        <translation>No hay ningún jugador del ordenador cuyo asiento puedas ocupar.</translation>
    </message>
    <message>
        <source>The connection to the host was lost.</source>
        <translation>Se perdió la conexión con el anfitrión.</translation>
    </message>
    <message>
        <source>The host did not answer. Try joining again.</source>
        <translation>El anfitrión no respondió. Intenta unirte de nuevo.</translation>
    </message>
    <message>
        <source>The game has already started, and there is no empty seat for &quot;%1&quot;.</source>
        <translation>La partida ya ha empezado y no queda ningún asiento libre para «%1».</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Sound and music</source>
        <translation>Sonido y música</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carta boca abajo</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
    <message>
        <source>Hand %1 · blinds %2/%3</source>
        <translation>Mano %1 · ciegas %2/%3</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <translation>%1 gana %2</translation>
    </message>
    <message>
        <source>%1 wins %2 with %3</source>
        <translation>%1 gana %2 con %3</translation>
    </message>
    <message>
        <source>You win %1</source>
        <translation>Ganas %1</translation>
    </message>
    <message>
        <source>You win %1 with %2</source>
        <translation>Ganas %1 con %2</translation>
    </message>
    <message>
        <source>%1 finishes %2</source>
        <translation>%1 termina %2</translation>
    </message>
    <message>
        <source>%1 left. A bot takes the seat.</source>
        <translation>%1 se fue. Un bot ocupa el asiento.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 ha vuelto a la mesa.</translation>
    </message>
    <message>
        <source>%1 takes %2's seat.</source>
        <translation>%1 ocupa el asiento de %2.</translation>
    </message>
    <message>
        <source>%1 buys back in</source>
        <translation>%1 vuelve a comprar fichas</translation>
    </message>
    <message>
        <source>You folded</source>
        <translation>Te retiraste</translation>
    </message>
    <message>
        <source>Nice hand!</source>
        <translation>¡Buena mano!</translation>
    </message>
    <message>
        <source>Good luck</source>
        <translation>Buena suerte</translation>
    </message>
    <message>
        <source>Well played</source>
        <translation>Bien jugado</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Uy</translation>
    </message>
    <message>
        <source>Hurry up!</source>
        <translation>¡Date prisa!</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>Big Two</source>
        <translation>Big Two</translation>
    </message>
    <message>
        <source>Dou Dizhu</source>
        <translation>Dou Dizhu</translation>
    </message>
    <message>
        <source>Shengji</source>
        <translation>Shengji</translation>
    </message>
    <message>
        <source>Thirteen</source>
        <translation>Trece</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Pineapple</translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation>Solitario</translation>
    </message>
    <message>
        <source>FreeCell</source>
        <translation>FreeCell</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Spider</translation>
    </message>
    <message>
        <source>The goal</source>
        <translation>El objetivo</translation>
    </message>
    <message>
        <source>Card order</source>
        <translation>Orden de las cartas</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation>Cómo va una ronda</translation>
    </message>
    <message>
        <source>Bidding</source>
        <translation>La puja</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>El juego</translation>
    </message>
    <message>
        <source>A deal</source>
        <translation>Un reparto</translation>
    </message>
    <message>
        <source>What is trump</source>
        <translation>Qué son los triunfos</translation>
    </message>
    <message>
        <source>Leading and following</source>
        <translation>Salir y seguir</translation>
    </message>
    <message>
        <source>Points and levels</source>
        <translation>Puntos y niveles</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>Una ronda</translation>
    </message>
    <message>
        <source>Insurance and the peek</source>
        <translation>El seguro y la carta tapada</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Special hands</source>
        <translation>Manos especiales</translation>
    </message>
    <message>
        <source>A hand</source>
        <translation>Una mano</translation>
    </message>
    <message>
        <source>Royalties</source>
        <translation>Royalties</translation>
    </message>
    <message>
        <source>Fantasyland</source>
        <translation>Fantasyland</translation>
    </message>
    <message>
        <source>The seven piles</source>
        <translation>Las siete pilas</translation>
    </message>
    <message>
        <source>The stock</source>
        <translation>El mazo</translation>
    </message>
    <message>
        <source>Tap or drag</source>
        <translation>Tocar o arrastrar</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>Repartos ganables</translation>
    </message>
    <message>
        <source>The columns and the free cells</source>
        <translation>Las columnas y las celdas libres</translation>
    </message>
    <message>
        <source>Moving several cards</source>
        <translation>Mover varias cartas</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>Ganar</translation>
    </message>
    <message>
        <source>The columns</source>
        <translation>Las columnas</translation>
    </message>
    <message>
        <source>Dealing</source>
        <translation>Repartir</translation>
    </message>
    <message>
        <source>Suits</source>
        <translation>Palos</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Carta suelta</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Escalera de color</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Pair straight</source>
        <translation>Escalera de parejas</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Avión</translation>
    </message>
    <message>
        <source>Four with two</source>
        <translation>Cuatro con dos</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bomba</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Cohete</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Tractor</translation>
    </message>
    <message>
        <source>One card.</source>
        <translation>Una carta.</translation>
    </message>
    <message>
        <source>Two cards of the same rank. Compare the higher suit.</source>
        <translation>Dos cartas del mismo valor. Se compara el palo más alto.</translation>
    </message>
    <message>
        <source>Three cards of the same rank.</source>
        <translation>Tres cartas del mismo valor.</translation>
    </message>
    <message>
        <source>Five in a row. A-2-3-4-5 and 2-3-4-5-6 count; 10-J-Q-K-A is the top straight.</source>
        <translation>Cinco seguidas. A-2-3-4-5 y 2-3-4-5-6 valen; 10-J-Q-K-A es la escalera más alta.</translation>
    </message>
    <message>
        <source>Five of one suit. Higher suit wins first, then the highest card.</source>
        <translation>Cinco de un palo. Gana primero el palo más alto, luego la carta más alta.</translation>
    </message>
    <message>
        <source>Three of a kind and a pair. The three decides.</source>
        <translation>Un trío y una pareja. Decide el trío.</translation>
    </message>
    <message>
        <source>Four of a rank plus any card.</source>
        <translation>Cuatro del mismo valor más una carta cualquiera.</translation>
    </message>
    <message>
        <source>The strongest hand there is.</source>
        <translation>La mano más fuerte que existe.</translation>
    </message>
    <message>
        <source>Optionally with one single card or one pair attached.</source>
        <translation>Opcionalmente con una carta suelta o una pareja añadida.</translation>
    </message>
    <message>
        <source>Five or more in a row, from 3 up to Ace (never 2 or jokers).</source>
        <translation>Cinco o más seguidas, del 3 al as (nunca el 2 ni los comodines).</translation>
    </message>
    <message>
        <source>Three or more pairs in a row.</source>
        <translation>Tres o más parejas seguidas.</translation>
    </message>
    <message>
        <source>Two or more threes in a row, each with a single or a pair attached (or none).</source>
        <translation>Dos o más tríos seguidos, cada uno con una carta suelta o una pareja añadida (o nada).</translation>
    </message>
    <message>
        <source>Four of a rank with two single cards or two pairs.</source>
        <translation>Cuatro del mismo valor con dos cartas sueltas o dos parejas.</translation>
    </message>
    <message>
        <source>Four of a rank. Beats everything except a bigger bomb or the rocket. Doubles the score.</source>
        <translation>Cuatro del mismo valor. Gana a todo salvo a una bomba mayor o al cohete. Dobla la puntuación.</translation>
    </message>
    <message>
        <source>Both jokers. Beats everything. Doubles the score.</source>
        <translation>Los dos comodines. Gana a todo. Dobla la puntuación.</translation>
    </message>
    <message>
        <source>Pairs of neighbouring ranks in the same suit.</source>
        <translation>Parejas de valores consecutivos del mismo palo.</translation>
    </message>
    <message>
        <source>Four players get 13 cards each. The aim is to be the first to play all of your cards. When someone goes out, every other player pays one point for each card still in hand: double for a player holding 8 or more cards, triple for a player who never played a card.</source>
        <translation>Cuatro jugadores reciben 13 cartas cada uno. El objetivo es ser el primero en jugar todas tus cartas. Cuando alguien se queda sin cartas, cada uno de los demás paga un punto por cada carta que aún tenga: el doble si tiene 8 o más cartas, el triple si no ha jugado ninguna carta.</translation>
    </message>
    <message>
        <source>**3** is lowest, then 4 5 6 7 8 9 10 J Q K A, and **2 is the highest**.</source>
        <translation>El **3** es la más baja, luego 4 5 6 7 8 9 10 J Q K A, y **el 2 es la más alta**.</translation>
    </message>
    <message>
        <source>Suits break ties: ♣ clubs &lt; ♦ diamonds &lt; ♥ hearts &lt; ♠ spades. So the 2 of spades is the best card in the game.</source>
        <translation>El palo desempata: ♣ tréboles &lt; ♦ diamantes &lt; ♥ corazones &lt; ♠ picas. Así que el 2 de picas es la mejor carta del juego.</translation>
    </message>
    <message>
        <source>The player holding the **3 of clubs** starts and must play it, alone or as part of a hand.</source>
        <translation>Quien tiene el **3 de tréboles** empieza y debe jugarlo, solo o dentro de una jugada.</translation>
    </message>
    <message>
        <source>After that, each player in turn must play the **same kind** of hand, but higher, or **pass**. Five-card hands beat each other by their rank: straight, flush, full house, four of a kind, straight flush, from lowest to highest.</source>
        <translation>Después, cada jugador por turno debe jugar una jugada **del mismo tipo**, pero más alta, o **pasar**. Las jugadas de cinco cartas se ganan entre sí por su rango: escalera, color, full, póquer, escalera de color, de menor a mayor.</translation>
    </message>
    <message>
        <source>When three players pass in a row, the last player to have played leads anything they like.</source>
        <translation>Cuando tres jugadores pasan seguidos, el último que jugó sale con lo que quiera.</translation>
    </message>
    <message>
        <source>Tap cards to pick them, then press **Play**. **Hint** picks a good play for you.</source>
        <translation>Toca las cartas para elegirlas y pulsa **Jugar**. **Pista** elige una buena jugada por ti.</translation>
    </message>
    <message>
        <source>When the rules force your play (the 3♣ to start, or only one play beats the lead), those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>Cuando las reglas te obligan (el 3♣ para empezar, o solo una jugada gana a la de salida), esas cartas se eligen por ti y las que no puedes jugar se oscurecen. Cuando nada gana a la de salida, pasas automáticamente.</translation>
    </message>
    <message>
        <source>Three players share a 54-card deck with two jokers. One player becomes the **landlord** and plays alone against the two **peasants**, who play together. The first side to empty a hand wins: the landlord going out wins for the landlord, either peasant going out wins for both peasants.</source>
        <translation>Tres jugadores comparten una baraja de 54 cartas con dos comodines. Uno se convierte en el **terrateniente** y juega solo contra los dos **campesinos**, que juegan juntos. Gana el primer bando que vacía una mano: si sale el terrateniente, gana él; si sale cualquiera de los campesinos, ganan los dos.</translation>
    </message>
    <message>
        <source>Everyone gets 17 cards and three more are set aside. In turn, each player bids **1, 2 or 3**, each bid higher than the last, or passes. The highest bidder becomes the landlord and takes the three extra cards, which everyone then sees. A bid of 3 ends the bidding at once. If nobody bids, the cards are dealt again.</source>
        <translation>Todos reciben 17 cartas y otras tres se apartan. Por turno, cada jugador puja **1, 2 o 3**, cada puja más alta que la anterior, o pasa. El mejor postor es el terrateniente y se lleva las tres cartas extra, que entonces ven todos. Una puja de 3 termina la subasta en el acto. Si nadie puja, se reparte de nuevo.</translation>
    </message>
    <message>
        <source>3 is lowest, then 4 5 6 7 8 9 10 J Q K A, then **2**, the **small joker** and the **big joker**. Suits do not matter.</source>
        <translation>El 3 es la más baja, luego 4 5 6 7 8 9 10 J Q K A, después el **2**, el **comodín pequeño** y el **comodín grande**. Los palos no importan.</translation>
    </message>
    <message>
        <source>The landlord leads anything. Everyone after must play the **same kind and length, but higher**, or pass. A bomb or the rocket can beat any play. When both others pass, the last player to have played leads again.</source>
        <translation>El terrateniente sale con lo que quiera. Los siguientes deben jugar **el mismo tipo y longitud, pero más alto**, o pasar. Una bomba o el cohete ganan a cualquier jugada. Cuando los otros dos pasan, el último que jugó vuelve a salir.</translation>
    </message>
    <message>
        <source>**Scoring:** the bid (1 to 3) is doubled for every bomb and every rocket played, and doubled again for a **spring**: the landlord wins before the peasants have played a card, or the peasants win after the landlord has played only once. The landlord wins or loses twice that amount, each peasant once.</source>
        <translation>**Puntuación:** la puja (1 a 3) se dobla por cada bomba y cada cohete jugados, y otra vez por una **primavera**: el terrateniente gana antes de que los campesinos jueguen una carta, o los campesinos ganan cuando el terrateniente solo ha jugado una vez. El terrateniente gana o pierde el doble de esa cantidad; cada campesino, una vez.</translation>
    </message>
    <message>
        <source>**Hint** shows what a sharp player would do.</source>
        <translation>**Pista** muestra lo que haría un jugador experto.</translation>
    </message>
    <message>
        <source>When only one play beats the lead, those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>Cuando solo una jugada gana a la de salida, esas cartas se eligen por ti y las que no puedes jugar se oscurecen. Cuando nada gana a la de salida, pasas automáticamente.</translation>
    </message>
    <message>
        <source>Four players in two teams: you and the player across from you against the other two, with two decks (108 cards). Points won in tricks move a team's level up from **2 to Ace**. A team that gets past the Ace wins the match; in the quick match, play goes to level 6.</source>
        <translation>Cuatro jugadores en dos equipos: tú y quien está enfrente contra los otros dos, con dos barajas (108 cartas). Los puntos ganados en bazas suben el nivel de un equipo **del 2 al as**. Un equipo que pasa del as gana la partida; en la partida rápida se juega hasta el nivel 6.</translation>
    </message>
    <message>
        <source>**1. Deal and declare.** Each player gets 25 cards, one at a time; 8 are set aside as the **bottom**. While the cards are dealt, showing a card of the current **level** (for example a 5 when the level is 5) makes that card's suit the **trump suit**. A pair of level cards overrides a single, and a pair of jokers means there is no trump suit. In the first deal, the first player to declare becomes the **banker**.</source>
        <translation>**1. Reparto y declaración.** Cada jugador recibe 25 cartas, una a una; 8 se apartan como el **fondo**. Mientras se reparte, mostrar una carta del **nivel** actual (por ejemplo un 5 en el nivel 5) convierte su palo en el **palo de triunfo**. Una pareja de cartas de nivel supera a una sola, y una pareja de comodines significa que no hay palo de triunfo. En el primer reparto, el primero en declarar se convierte en el **banquero**.</translation>
    </message>
    <message>
        <source>**Who can declare:** anyone holding a level card, at any moment while the cards are dealt and during a short last-chance window after. The cards that can declare glow; tap **Declare**. A pair of level cards overturns a single, and a pair of jokers overturns a pair. Every new declaration gives everyone a few more seconds to answer.</source>
        <translation>**Quién puede declarar:** quien tenga una carta de nivel, en cualquier momento del reparto y durante un breve plazo final después. Las cartas que pueden declarar brillan; toca **Declarar**. Una pareja de cartas de nivel derriba a una sola, y una pareja de comodines derriba a una pareja. Cada nueva declaración da a todos unos segundos más para responder.</translation>
    </message>
    <message>
        <source>**2. The bottom.** The banker takes the bottom, then buries any 8 cards. The banker's team defends; the other team, the **attackers**, tries to win points.</source>
        <translation>**2. El fondo.** El banquero toma el fondo y luego entierra 8 cartas cualesquiera. El equipo del banquero defiende; el otro equipo, los **atacantes**, intenta ganar puntos.</translation>
    </message>
    <message>
        <source>**3. Play.** 25 tricks. The banker leads the first one; the winner of each trick leads the next.</source>
        <translation>**3. Juego.** 25 bazas. El banquero sale en la primera; el ganador de cada baza sale en la siguiente.</translation>
    </message>
    <message>
        <source>Trumps are the **jokers**, every **level card** of any suit, and every card of the trump suit. From top to bottom: big joker, small joker, the level card of the trump suit, the level cards of the other suits (equal to one another), then the trump suit from A K Q down to 2.</source>
        <translation>Son triunfo los **comodines**, todas las **cartas de nivel** de cualquier palo y todas las cartas del palo de triunfo. De mayor a menor: comodín grande, comodín pequeño, la carta de nivel del palo de triunfo, las cartas de nivel de los demás palos (iguales entre sí) y luego el palo de triunfo de A K Q hasta el 2.</translation>
    </message>
    <message>
        <source>In the other suits, cards rank A K Q ... 2 and the level rank is skipped.</source>
        <translation>En los demás palos, las cartas van de A K Q ... 2 y se salta el rango del nivel.</translation>
    </message>
    <message>
        <source>You can lead a **single**, a **pair** (two identical cards, same suit and rank) or a **tractor** (拖拉機): two or more pairs in a row, like 7♠7♠ 8♠8♠.</source>
        <translation>Puedes salir con una **carta suelta**, una **pareja** (dos cartas idénticas, mismo palo y valor) o un **tractor** (拖拉機): dos o más parejas seguidas, como 7♠7♠ 8♠8♠.</translation>
    </message>
    <message>
        <source>**Follow the suit led** if you can, with the same number of cards. If you hold a pair (or a tractor) of that suit, you must play it when a pair (a tractor) was led. With no cards of the suit, play anything. Trumps count as one suit.</source>
        <translation>**Sigue el palo de salida** si puedes, con el mismo número de cartas. Si tienes una pareja (o un tractor) de ese palo, debes jugarla cuando se salió con una pareja (un tractor). Sin cartas del palo, juega cualquier cosa. Los triunfos cuentan como un solo palo.</translation>
    </message>
    <message>
        <source>With no cards of the suit led, you can **trump in**: play trumps of the same shape as the lead and win the trick. The highest trump wins.</source>
        <translation>Sin cartas del palo de salida, puedes **fallar**: jugar triunfos con la misma forma que la salida y ganar la baza. Gana el triunfo más alto.</translation>
    </message>
    <message>
        <source>**Throws (甩牌):** you may lead several top cards of one suit at once, for example A♠ K♠, or a pair and a single. If any other player can beat any part of it, the throw fails and only the part that could be beaten is played (the smallest of them, if there are several).</source>
        <translation>**Lanzamientos (甩牌):** puedes salir con varias cartas maestras de un palo a la vez, por ejemplo A♠ K♠, o una pareja y una suelta. Si otro jugador puede ganar alguna parte, el lanzamiento falla y solo se juega la parte que se podía ganar (la menor, si hay varias).</translation>
    </message>
    <message>
        <source>Fives are worth 5 points, tens and kings 10: 200 in all. The attackers keep the points in the tricks they win. If the attackers win the **last trick**, they also win the points in the bottom, doubled by the size of the winning play.</source>
        <translation>Los cincos valen 5 puntos, los dieces y los reyes 10: 200 en total. Los atacantes se quedan los puntos de las bazas que ganan. Si los atacantes ganan la **última baza**, ganan también los puntos del fondo, multiplicados según el tamaño de la jugada ganadora.</translation>
    </message>
    <message>
        <source>**Attackers under 80:** the banker's team stays on and goes up: 0 points gives 3 levels, under 40 gives 2 levels, under 80 gives 1 level. The banker's partner is the next banker.</source>
        <translation>**Atacantes por debajo de 80:** el equipo del banquero sigue y sube: 0 puntos dan 3 niveles, menos de 40 dan 2 niveles, menos de 80 dan 1 nivel. El compañero del banquero es el siguiente banquero.</translation>
    </message>
    <message>
        <source>**Attackers 80 or more:** they take over as banker's side. 80 to 119: no level change; 120+: 1 level; 160+: 2; 200: 3.</source>
        <translation>**Atacantes con 80 o más:** pasan a ser el bando del banquero. De 80 a 119: sin cambio de nivel; 120+: 1 nivel; 160+: 2; 200: 3.</translation>
    </message>
    <message>
        <source>Tap cards to pick them; trumps have a gold mark. **Hint** suggests a play.</source>
        <translation>Toca las cartas para elegirlas; los triunfos llevan una marca dorada. **Pista** sugiere una jugada.</translation>
    </message>
    <message>
        <source>When the rules force your play (your only pair of the suit led, or your last cards of a suit), those cards are selected for you and the cards you may not play are dimmed. On the last trick everyone's cards are shown and all of yours are selected.</source>
        <translation>Cuando las reglas te obligan (tu única pareja del palo de salida, o tus últimas cartas de un palo), esas cartas se eligen por ti y las que no puedes jugar se oscurecen. En la última baza se muestran las cartas de todos y se eligen todas las tuyas.</translation>
    </message>
    <message>
        <source>Beat the dealer: get closer to 21 than the dealer without going over. Number cards count their number, court cards count 10, and an ace counts 11 or 1, whichever helps. Six decks are dealt from a shoe.</source>
        <translation>Gana a la banca: acércate más a 21 que ella sin pasarte. Las cartas numéricas valen su número, las figuras 10 y el as 11 o 1, lo que más convenga. Se reparten seis barajas desde un zapato.</translation>
    </message>
    <message>
        <source>1. Bet with chips (5 to 500). Everyone gets two cards face up; the dealer gets one up and one down.</source>
        <translation>1. Apuesta con fichas (5 a 500). Todos reciben dos cartas boca arriba; la banca recibe una boca arriba y otra boca abajo.</translation>
    </message>
    <message>
        <source>2. **Blackjack** is an ace with a ten-valued card as your first two cards. It pays 3 to 2 at once, unless the dealer has one too: then it is a push.</source>
        <translation>2. El **blackjack** es un as con una carta que vale diez como tus dos primeras cartas. Paga 3 a 2 en el acto, salvo que la banca también tenga uno: entonces es un empate.</translation>
    </message>
    <message>
        <source>3. On your turn: **Hit** takes a card, **Stand** keeps your total, **Double** doubles the bet for exactly one more card, **Split** turns a pair into two hands for another bet, and **Surrender** gives up half the bet.</source>
        <translation>3. En tu turno: **Pedir** toma una carta, **Plantarse** mantiene tu total, **Doblar** dobla la apuesta por exactamente una carta más, **Dividir** convierte una pareja en dos manos con otra apuesta, y **Rendirse** entrega la mitad de la apuesta.</translation>
    </message>
    <message>
        <source>4. Over 21 is a **bust**: the bet is lost even if the dealer busts later.</source>
        <translation>4. Pasar de 21 es **pasarse**: la apuesta se pierde aunque la banca se pase después.</translation>
    </message>
    <message>
        <source>5. The dealer turns the hole card and draws until 17 or more, standing on a soft 17. A higher total than the dealer's wins even money; equal totals push.</source>
        <translation>5. La banca descubre su carta tapada y pide hasta llegar a 17 o más, plantándose con un 17 blando. Un total mayor que el de la banca cobra lo apostado; los totales iguales empatan.</translation>
    </message>
    <message>
        <source>When the dealer shows an ace, you may insure for half your bet; insurance pays 2 to 1 if the dealer has blackjack. The dealer peeks under an ace or a ten, so a dealer blackjack ends the round before anyone doubles or splits.</source>
        <translation>Cuando la banca muestra un as, puedes asegurarte por la mitad de tu apuesta; el seguro paga 2 a 1 si la banca tiene blackjack. Con un as o un diez a la vista, la banca mira su carta tapada, así que un blackjack de la banca termina la ronda antes de que nadie doble o divida.</translation>
    </message>
    <message>
        <source>Any two cards of the same value may be split, up to four hands. Split aces get one card each, and a 21 after a split is not a blackjack. Doubling after a split is allowed; surrendering after a split is not.</source>
        <translation>Dos cartas cualesquiera del mismo valor se pueden dividir, hasta cuatro manos. Los ases divididos reciben una carta cada uno, y un 21 tras dividir no es blackjack. Doblar tras dividir está permitido; rendirse tras dividir, no.</translation>
    </message>
    <message>
        <source>The Hint button gives the basic-strategy play for six decks, the best decision in the long run. The computer players use it too.</source>
        <translation>El botón Pista da la jugada de la estrategia básica para seis barajas, la mejor decisión a la larga. Los jugadores del ordenador también la usan.</translation>
    </message>
    <message>
        <source>The chips are play money. When you run out, a refill is free. The game keeps your biggest win and the number of hands you played.</source>
        <translation>Las fichas son dinero de juego. Cuando te quedas sin ellas, la recarga es gratis. El juego guarda tu mayor ganancia y el número de manos jugadas.</translation>
    </message>
    <message>
        <source>Four players get thirteen cards each and set them, in secret, into three poker hands: a **front** of three cards, a **middle** of five and a **back** of five. The back must be at least as strong as the middle, and the middle at least as strong as the front; otherwise the hand is a **foul** (倒水) and loses to everyone.</source>
        <translation>Cuatro jugadores reciben trece cartas cada uno y las colocan, en secreto, en tres manos de póquer: una **delantera** de tres cartas, una **central** de cinco y una **trasera** de cinco. La trasera debe ser al menos tan fuerte como la central, y la central al menos tan fuerte como la delantera; si no, la mano es una **falta** (倒水) y pierde contra todos.</translation>
    </message>
    <message>
        <source>Every two players compare row against row, one point for each row won. Winning all three rows against someone is a **shot** (打槍) and doubles the points; shooting all three opponents is a **home run** (全壘打) and doubles everything again.</source>
        <translation>Cada par de jugadores compara fila contra fila, un punto por fila ganada. Ganar las tres filas a alguien es un **disparo** (打槍) y dobla los puntos; disparar a los tres rivales es un **home run** (全壘打) y vuelve a doblarlo todo.</translation>
    </message>
    <message>
        <source>Some rows are worth more when they win: three of a kind in front 3, a full house in the middle 2, four of a kind in the middle 8 or at the back 4, a straight flush in the middle 10 or at the back 5.</source>
        <translation>Algunas filas valen más cuando ganan: trío delante 3, full en el centro 2, póquer en el centro 8 o detrás 4, escalera de color en el centro 10 o detrás 5.</translation>
    </message>
    <message>
        <source>The front row has no straights or flushes: only high card, a pair or three of a kind count.</source>
        <translation>La fila delantera no tiene escaleras ni colores: solo cuentan carta alta, pareja o trío.</translation>
    </message>
    <message>
        <source>Thirteen cards that form a special shape win without being set, for fixed points from every ordinary opponent; between two special hands, the higher one wins its points. The shapes: three straights or three flushes 3; six pairs 3; five pairs and a set 5; four sets 6; one colour, all small or all big 10; twelve royals 12; a dragon (ace to king) 13; three straight flushes 20; a one-suit dragon 26.</source>
        <translation>Trece cartas que forman una figura especial ganan sin colocarse, con puntos fijos de cada rival normal; entre dos manos especiales, la más alta gana sus puntos. Las figuras: tres escaleras o tres colores 3; seis parejas 3; cinco parejas y un trío 5; cuatro tríos 6; un solo color, todas bajas o todas altas 10; doce figuras 12; un dragón (del as al rey) 13; tres escaleras de color 20; un dragón de un solo palo 26.</translation>
    </message>
    <message>
        <source>Tap cards, then tap a row to put them there; tap a placed card to take it back. **Auto** sets the rows the way the computer would, and you can change them afterwards. **Confirm** locks them in. The computer players set their cards with a full search of every split.</source>
        <translation>Toca cartas y luego una fila para ponerlas allí; toca una carta colocada para recuperarla. **Auto** coloca las filas como lo haría el ordenador, y puedes cambiarlas después. **Confirmar** las fija. Los jugadores del ordenador colocan sus cartas con una búsqueda completa de todos los repartos.</translation>
    </message>
    <message>
        <source>Open-Face Chinese Poker, Pineapple style, for three players. The same three rows as in Thirteen, but the cards are placed face up, a few at a time, and once placed they stay.</source>
        <translation>Open-Face Chinese Poker, estilo Pineapple, para tres jugadores. Las mismas tres filas que en Trece, pero las cartas se colocan boca arriba, unas pocas cada vez, y una vez colocadas se quedan.</translation>
    </message>
    <message>
        <source>1. Everyone gets five cards and places all five, in turn from the left of the button.</source>
        <translation>1. Todos reciben cinco cartas y colocan las cinco, por turno desde la izquierda del botón.</translation>
    </message>
    <message>
        <source>2. Then four more turns: you get three cards, place two and throw one away face down. After that all thirteen are set.</source>
        <translation>2. Luego cuatro turnos más: recibes tres cartas, colocas dos y descartas una boca abajo. Después, las trece están colocadas.</translation>
    </message>
    <message>
        <source>3. Rows are compared as in Thirteen: a point per row, and three more for a **scoop** (all three rows). A foul loses every row and pays the other side's royalties too.</source>
        <translation>3. Las filas se comparan como en Trece: un punto por fila y tres más por un **scoop** (las tres filas). Una falta pierde todas las filas y además paga los royalties del otro.</translation>
    </message>
    <message>
        <source>Bonuses paid whatever the opponent holds (both players collect theirs, the difference changes hands):</source>
        <translation>Bonificaciones que se pagan tenga lo que tenga el rival (ambos cobran las suyas y la diferencia cambia de manos):</translation>
    </message>
    <message>
        <source>**Back**: straight 2, flush 4, full house 6, four of a kind 10, straight flush 15, royal flush 25.</source>
        <translation>**Trasera**: escalera 2, color 4, full 6, póquer 10, escalera de color 15, escalera real 25.</translation>
    </message>
    <message>
        <source>**Middle**: three of a kind 2, straight 4, flush 8, full house 12, four of a kind 20, straight flush 30, royal flush 50.</source>
        <translation>**Central**: trío 2, escalera 4, color 8, full 12, póquer 20, escalera de color 30, escalera real 50.</translation>
    </message>
    <message>
        <source>**Front**: a pair of sixes 1 up to a pair of aces 9; three of a kind 10 (twos) up to 22 (aces).</source>
        <translation>**Delantera**: de una pareja de seises 1 hasta una pareja de ases 9; trío 10 (de doses) hasta 22 (de ases).</translation>
    </message>
    <message>
        <source>Queens or better in front without a foul sends you to **Fantasyland**: in the next hand you get fourteen cards at once, set thirteen in private and throw one away, before anyone else moves. You stay there with three of a kind in front, or four of a kind or better at the back.</source>
        <translation>Damas o mejor delante sin falta te llevan a **Fantasyland**: en la mano siguiente recibes catorce cartas de golpe, colocas trece en privado y descartas una, antes de que nadie más juegue. Sigues allí con un trío delante, o póquer o mejor detrás.</translation>
    </message>
    <message>
        <source>Tap a card, then a row. With three cards, tap **Throw away** for the one you do not want. **Done** ends your turn, and **Auto** lets the computer place for you. The computer players try every placement and play each one out many times to pick the best.</source>
        <translation>Toca una carta y luego una fila. Con tres cartas, toca **Descartar** para la que no quieres. **Listo** termina tu turno y **Auto** deja que el ordenador coloque por ti. Los jugadores del ordenador prueban cada colocación y la juegan hasta el final muchas veces para elegir la mejor.</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundation piles at the top right, one suit each, from the ace up to the king.</source>
        <translation>Lleva las 52 cartas a las cuatro pilas de fundación de arriba a la derecha, un palo en cada una, del as al rey.</translation>
    </message>
    <message>
        <source>Build the piles down in alternating colours: a red 6 goes on a black 7. A whole run of face-up cards moves at once. Only a king, or a run that starts with a king, may go into an empty pile. Moving a card off a pile turns over the card under it.</source>
        <translation>Construye las pilas en orden descendente alternando colores: un 6 rojo va sobre un 7 negro. Una serie entera de cartas boca arriba se mueve de una vez. Solo un rey, o una serie que empiece por un rey, puede ir a una pila vacía. Al sacar una carta de una pila se descubre la de debajo.</translation>
    </message>
    <message>
        <source>Turn over the stock for more cards. In Draw 1, one card is turned at a time; in Draw 3, three are turned and only the top one can be played. When the stock runs out, the waste is turned back over, which costs points.</source>
        <translation>Da la vuelta al mazo para tener más cartas. En Robar 1 se gira una carta cada vez; en Robar 3 se giran tres y solo la de arriba se puede jugar. Cuando el mazo se acaba, el descarte se vuelve a girar, lo que cuesta puntos.</translation>
    </message>
    <message>
        <source>5 points for a card played from the waste to a pile and for turning a card over; 10 for a card to a foundation; minus 15 for taking one back down from a foundation; minus 100 (Draw 1) or minus 20 (Draw 3) each time the waste is turned back over.</source>
        <translation>5 puntos por una carta jugada del descarte a una pila y por descubrir una carta; 10 por una carta a una fundación; menos 15 por bajar una de una fundación; menos 100 (Robar 1) o menos 20 (Robar 3) cada vez que el descarte se vuelve a girar.</translation>
    </message>
    <message>
        <source>Most random deals can be won, but not all of them. A winnable deal is one that a computer has proven can be won. The daily deal is the same for everyone. The hint follows a winning line when it finds one.</source>
        <translation>La mayoría de los repartos al azar se pueden ganar, pero no todos. Un reparto ganable es uno que un ordenador ha demostrado que se puede ganar. El reparto del día es el mismo para todos. La pista sigue una línea ganadora cuando la encuentra.</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundations at the top right, one suit each, from the ace up to the king.</source>
        <translation>Lleva las 52 cartas a las cuatro fundaciones de arriba a la derecha, un palo en cada una, del as al rey.</translation>
    </message>
    <message>
        <source>Every card is face up. Build the eight columns down in alternating colours: a red 6 goes on a black 7. A free cell holds any one card. Only a card from the end of a column can move.</source>
        <translation>Todas las cartas están boca arriba. Construye las ocho columnas en orden descendente alternando colores: un 6 rojo va sobre un 7 negro. Una celda libre guarda una carta cualquiera. Solo se puede mover la carta del final de una columna.</translation>
    </message>
    <message>
        <source>A run of cards can be moved in one go as long as there is room to carry it: the more free cells and empty columns, the longer the run. Tap a card and it goes where it can, or drag it.</source>
        <translation>Una serie de cartas se puede mover de una vez mientras haya sitio para llevarla: cuantas más celdas libres y columnas vacías, más larga la serie. Toca una carta y irá donde pueda, o arrástrala.</translation>
    </message>
    <message>
        <source>Nearly every deal can be won. The deals are numbered as in the FreeCell game of Windows, so deal 1 here is deal 1 there. The hint follows a winning line when it finds one.</source>
        <translation>Casi todos los repartos se pueden ganar. Los repartos están numerados como en el FreeCell de Windows, así que el reparto 1 aquí es el reparto 1 allí. La pista sigue una línea ganadora cuando la encuentra.</translation>
    </message>
    <message>
        <source>Build the cards down from king to ace in one suit. A finished suit leaves the table. Clear all eight suits to win.</source>
        <translation>Construye las cartas en orden descendente del rey al as en un mismo palo. Un palo terminado sale de la mesa. Completa los ocho palos para ganar.</translation>
    </message>
    <message>
        <source>A card goes on a card one higher, of any suit, but only cards of one suit in order can be moved together. Moving a card off a column turns over the card under it. An empty column takes any card or run.</source>
        <translation>Una carta va sobre otra un punto más alta, de cualquier palo, pero solo las cartas de un mismo palo en orden se mueven juntas. Al sacar una carta de una columna se descubre la de debajo. Una columna vacía admite cualquier carta o serie.</translation>
    </message>
    <message>
        <source>When you run out of moves, tap the stock to deal a new row, one card on every column. You can only deal when no column is empty.</source>
        <translation>Cuando te quedes sin movimientos, toca el mazo para repartir una fila nueva, una carta en cada columna. Solo se puede repartir si no hay ninguna columna vacía.</translation>
    </message>
    <message>
        <source>With one suit the game is gentle, with two it takes planning, and with four it is hard and many deals cannot be won. Winnable deals are ones that a computer has proven can be won.</source>
        <translation>Con un palo el juego es suave, con dos exige planificar, y con cuatro es difícil y muchos repartos no se pueden ganar. Los repartos ganables son aquellos que un ordenador ha demostrado que se pueden ganar.</translation>
    </message>
    <message>
        <source>You start with 500 points, lose one for every move, and win 100 for each suit you finish.</source>
        <translation>Empiezas con 500 puntos, pierdes uno por cada movimiento y ganas 100 por cada palo que completes.</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Tu mano</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartas</translation>
    </message>
    <message>
        <source>their turn</source>
        <translation>su turno</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Más tiempo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <comment>1 second</comment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Raise to</source>
        <translation>Subir a</translation>
    </message>
    <message>
        <source>Lower the raise</source>
        <translation>Bajar la subida</translation>
    </message>
    <message>
        <source>Increase the raise</source>
        <translation>Aumentar la subida</translation>
    </message>
    <message>
        <source>Double the raise</source>
        <translation>Duplicar la subida</translation>
    </message>
    <message>
        <source>You are watching</source>
        <translation>Estás mirando</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Take a seat</source>
        <translation>Sentarse</translation>
    </message>
    <message>
        <source>There is no seat to take.</source>
        <translation>No hay ningún asiento libre.</translation>
    </message>
    <message>
        <source>Watching the computers</source>
        <translation>Mirando al ordenador</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Manos</translation>
    </message>
    <message>
        <source>Recording mode</source>
        <translation>Modo de grabación</translation>
    </message>
    <message>
        <source>No play beats that. Passing for you…</source>
        <translation>Nada supera eso. Pasas…</translation>
    </message>
    <message>
        <source>Only one play is allowed. It is selected for you.</source>
        <translation>Solo se permite una jugada. Ya está seleccionada.</translation>
    </message>
    <message>
        <source>These cards must be played. They are selected for you.</source>
        <translation>Estas cartas deben jugarse. Ya están seleccionadas.</translation>
    </message>
    <message>
        <source>Only the bright cards can be played.</source>
        <translation>Solo se pueden jugar las cartas iluminadas.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>Mirando</translation>
    </message>
    <message>
        <source>Ask for a seat</source>
        <translation>Pedir un asiento</translation>
    </message>
    <message>
        <source>Not your turn.</source>
        <translation>No es tu turno.</translation>
    </message>
    <message>
        <source>Those cards do not make a play. Try a single, pair, three, or five cards.</source>
        <translation>Esas cartas no forman una jugada. Prueba con una carta, una pareja, un trío o cinco cartas.</translation>
    </message>
    <message>
        <source>The first play must include the 3 of clubs.</source>
        <translation>La primera jugada debe incluir el 3 de tréboles.</translation>
    </message>
    <message>
        <source>Beat the %1 or pass.</source>
        <translation>Supera la jugada (%1) o pasa.</translation>
    </message>
    <message>
        <source>That play is not available.</source>
        <translation>Esa jugada no está disponible.</translation>
    </message>
    <message>
        <source>Four of a kind!</source>
        <translation>¡Póquer!</translation>
    </message>
    <message>
        <source>Straight flush!</source>
        <translation>¡Escalera de color!</translation>
    </message>
    <message>
        <source>Time's up · passed</source>
        <translation>Se acabó el tiempo · pasas</translation>
    </message>
    <message>
        <source>Time's up · played for you</source>
        <translation>Se acabó el tiempo · se jugó por ti</translation>
    </message>
    <message>
        <source>Round %1 · you %2</source>
        <translation>Ronda %1 · tú %2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>%1 Rules</source>
        <translation>Reglas de %1</translation>
    </message>
    <message>
        <source>%1 ran out of time</source>
        <translation>A %1 se le acabó el tiempo</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Mano %1</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Ronda terminada</translation>
    </message>
    <message>
        <source>You hold the 3 of clubs: lead with it</source>
        <translation>Tienes el 3 de tréboles: sal con él</translation>
    </message>
    <message>
        <source>Your lead. Play anything.</source>
        <translation>Sales tú. Juega lo que quieras.</translation>
    </message>
    <message>
        <source>Beat the %1, or pass</source>
        <translation>Supera la jugada (%1) o pasa</translation>
    </message>
    <message>
        <source>Autopilot is playing for you…</source>
        <translation>El piloto automático juega por ti…</translation>
    </message>
    <message>
        <source>%1 is thinking…</source>
        <translation>%1 está pensando…</translation>
    </message>
    <message>
        <source>You lead with the 3 of clubs</source>
        <translation>Sales tú con el 3 de tréboles</translation>
    </message>
    <message>
        <source>You lead</source>
        <translation>Sales tú</translation>
    </message>
    <message>
        <source>%1 leads with the 3 of clubs</source>
        <translation>%1 sale con el 3 de tréboles</translation>
    </message>
    <message>
        <source>%1 leads</source>
        <translation>%1 sale</translation>
    </message>
    <message>
        <source>You went out first!</source>
        <translation>¡Te has quedado sin cartas primero!</translation>
    </message>
    <message>
        <source>%1 went out first</source>
        <translation>%1 se quedó sin cartas primero</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>A computer player takes your seat.</source>
        <translation>Un jugador del ordenador ocupa tu asiento.</translation>
    </message>
    <message>
        <source>The table closes for everyone.</source>
        <translation>La mesa se cierra para todos.</translation>
    </message>
    <message>
        <source>The running score will be lost.</source>
        <translation>Se perderá la puntuación acumulada.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>sin cartas</translation>
    </message>
    <message>
        <source>A sharp player would pass here.</source>
        <translation>Un buen jugador pasaría aquí.</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASA</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Next Round</source>
        <translation>Siguiente ronda</translation>
    </message>
    <message>
        <source>Waiting for the host…</source>
        <translation>Esperando al anfitrión…</translation>
    </message>
    <message>
        <source>Leave this game?</source>
        <translation>¿Salir de esta partida?</translation>
    </message>
    <message>
        <source>Leave Game</source>
        <translation>Salir de la partida</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>Seguir jugando</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the four seats.</source>
        <translation>Esta repetición está dañada: el asiento del jugador no es ninguno de los cuatro.</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's dealt hands are not four hands of 13 different cards.</source>
        <translation>Esta repetición está dañada: las manos repartidas de una ronda no son cuatro manos de 13 cartas distintas.</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's result does not have a score for every seat.</source>
        <translation>Esta repetición está dañada: el resultado de una ronda no tiene puntuación para cada asiento.</translation>
    </message>
    <message>
        <source>This replay is damaged: it holds no round that can be shown.</source>
        <translation>Esta repetición está dañada: no contiene ninguna ronda que se pueda mostrar.</translation>
    </message>
    <message>
        <source>There is no stored Big Two replay yet. Turn on recording in the settings and play a round.</source>
        <translation>Aún no hay ninguna repetición de Big Two guardada. Activa la grabación en los ajustes y juega una ronda.</translation>
    </message>
    <message>
        <source>This replay could not be found or read.</source>
        <translation>No se ha podido encontrar o leer esta repetición.</translation>
    </message>
    <message>
        <source>The first team wins the deal</source>
        <translation>El primer equipo gana el reparto</translation>
    </message>
    <message>
        <source>The second team wins the deal</source>
        <translation>El segundo equipo gana el reparto</translation>
    </message>
    <message>
        <source>Deal %1 of %2 · trick %3</source>
        <translation>Reparto %1 de %2 · baza %3</translation>
    </message>
    <message>
        <source>%1 chose no trump suit</source>
        <translation>%1 eligió jugar sin palo de triunfo</translation>
    </message>
    <message>
        <source>%1 chose %2 as trump</source>
        <translation>%1 eligió %2 como triunfo</translation>
    </message>
    <message>
        <source>%1 buried the bottom</source>
        <translation>%1 enterró el fondo</translation>
    </message>
    <message>
        <source>Nobody declared. %1 is the banker and chooses the trump suit.</source>
        <translation>Nadie declaró. %1 es el banquero y elige el palo de triunfo.</translation>
    </message>
    <message>
        <source>A replay shows the whole match again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>Una repetición vuelve a mostrar todo el encuentro a partir de las cartas grabadas, jugada a jugada. No se adivina nada ni se consulta a ningún jugador del ordenador: es exactamente lo que pasó.</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a deal number to start that deal.</source>
        <translation>Usa las flechas para avanzar por jugadas o bazas, arrastra la barra para saltar a una baza y toca un número de reparto para empezar ese reparto.</translation>
    </message>
    <message>
        <source>This game was recorded on a friend's device, so only that player's own cards are known.</source>
        <translation>Esta partida se grabó en el dispositivo de un amigo, así que solo se conocen las cartas de ese jugador.</translation>
    </message>
    <message>
        <source>This replay holds no deal to show.</source>
        <translation>Esta repetición no contiene ningún reparto que mostrar.</translation>
    </message>
    <message>
        <source>There is no stored Shengji replay yet. Turn on recording in the settings and play a deal.</source>
        <translation>Aún no hay ninguna repetición de Shengji guardada. Activa la grabación en los ajustes y juega un reparto.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Ronda %1 de %2</translation>
    </message>
    <message>
        <source>The cards are dealt. Everyone's hand is face up.</source>
        <translation>Las cartas están repartidas. Todas las manos están boca arriba.</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>Pasas</translation>
    </message>
    <message>
        <source>%1 passes</source>
        <translation>%1 pasa</translation>
    </message>
    <message>
        <source>You play</source>
        <translation>Juegas</translation>
    </message>
    <message>
        <source>%1 plays</source>
        <translation>%1 juega</translation>
    </message>
    <message>
        <source>You win the round</source>
        <translation>Ganas la ronda</translation>
    </message>
    <message>
        <source>%1 wins the round</source>
        <translation>%1 gana la ronda</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>TURNO</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Baza</translation>
    </message>
    <message>
        <source>Previous trick</source>
        <translation>Baza anterior</translation>
    </message>
    <message>
        <source>Previous play</source>
        <translation>Jugada anterior</translation>
    </message>
    <message>
        <source>Next play</source>
        <translation>Jugada siguiente</translation>
    </message>
    <message>
        <source>Next trick</source>
        <translation>Baza siguiente</translation>
    </message>
    <message>
        <source>Hide other hands</source>
        <translation>Ocultar las otras manos</translation>
    </message>
    <message>
        <source>Show all hands</source>
        <translation>Mostrar todas las manos</translation>
    </message>
    <message>
        <source>A replay shows the whole game again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>Una repetición vuelve a mostrar toda la partida a partir de las cartas grabadas, jugada a jugada. No se adivina nada ni se consulta a ningún jugador del ordenador: es exactamente lo que pasó.</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a round number to start that round.</source>
        <translation>Usa las flechas para avanzar por jugadas o bazas, arrastra la barra para saltar a una baza y toca un número de ronda para empezar esa ronda.</translation>
    </message>
    <message>
        <source>Face-up hands show everyone's cards. Hide them to see the game the way the player saw it.</source>
        <translation>Las manos boca arriba muestran las cartas de todos. Ocúltalas para ver la partida como la vio el jugador.</translation>
    </message>
    <message>
        <source>This replay cannot be shown</source>
        <translation>No se puede mostrar esta repetición</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Watch the Computers Play</source>
        <translation>Ver jugar al ordenador</translation>
    </message>
    <message>
        <source>Pick a game and sit back. Pause, speed it up, or take a seat any time.</source>
        <translation>Elige un juego y relájate. Pausa, acelera o siéntate a jugar cuando quieras.</translation>
    </message>
    <message>
        <source>Chinese games</source>
        <translation>Juegos chinos</translation>
    </message>
    <message>
        <source>Western games</source>
        <translation>Juegos occidentales</translation>
    </message>
    <message>
        <source>Sit &amp; Go</source>
        <translation>Sit &amp; Go</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Mirar</translation>
    </message>
    <message>
        <source>A saved game will be replaced</source>
        <translation>Se sustituirá una partida guardada</translation>
    </message>
    <message>
        <source>Start a New Game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>You have a saved poker game. A new one replaces it. To keep it, resume it from the Poker Room instead.</source>
        <translation>Tienes una partida de póquer guardada. Una nueva la sustituye. Para conservarla, reanúdala desde la sala de póquer.</translation>
    </message>
    <message>
        <source>You have a saved %1 game. A new one replaces it. To keep it, resume it from the Card Room instead.</source>
        <translation>Tienes una partida de %1 guardada. Una nueva la sustituye. Para conservarla, reanúdala desde la sala de cartas.</translation>
    </message>
    <message>
        <source>Card Room</source>
        <translation>Sala de cartas</translation>
    </message>
    <message>
        <source>Vadedod Ored Ireze</source>
        <translation>Vadedod Ored Ireze</translation>
    </message>
    <message>
        <source>Solitaire, Big Two, Dou Dizhu, Shengji and Chinese Poker. Play the computer, or set up a table and let friends nearby join.</source>
        <translation>Solitario, Big Two, Dou Dizhu, Shengji y póquer chino. Juega contra el ordenador o abre una mesa para que se unan amigos cercanos.</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em and Twenty-One: tournaments, cash tables and the dealer&apos;s table, with the computer or friends nearby.</source>
        <translation>Texas Hold&apos;em y Veintiuno: torneos, mesas de cash y la mesa del crupier, contra el ordenador o con amigos cercanos.</translation>
    </message>
    <message>
        <source>Pick a door. Every room plays differently.</source>
        <translation>Elige una puerta. Cada sala se juega de otra manera.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>No ads</source>
        <translation>Sin anuncios</translation>
    </message>
    <message>
        <source>Play money</source>
        <translation>Dinero de juego</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>The dealer, %1</source>
        <translation>El crupier, %1</translation>
    </message>
    <message>
        <source>Dealers on duty today</source>
        <translation>Crupieres de turno hoy</translation>
    </message>
    <message>
        <source>Level %1, %2 belt</source>
        <translation>Nivel %1, cinturón %2</translation>
    </message>
    <message>
        <source>%1 belt</source>
        <translation>Cinturón %1</translation>
    </message>
    <message>
        <source>%1 / %2 XP to level %3</source>
        <translation>%1 / %2 XP para el nivel %3</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>Daily bonus ready</source>
        <translation>Bono diario disponible</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Disciple</source>
        <translation>Discípulo</translation>
    </message>
    <message>
        <source>Warrior</source>
        <translation>Guerrero</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maestro</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Gran maestro</translation>
    </message>
    <message>
        <source>The hand history is full. The next hand replaces the oldest one (starred hands are kept).</source>
        <translation>El historial de manos está lleno. La próxima mano sustituirá a la más antigua (las manos destacadas se conservan).</translation>
    </message>
    <message>
        <source>The history is full. The next recording replaces the oldest one.</source>
        <translation>El historial está lleno. La próxima grabación sustituirá a la más antigua.</translation>
    </message>
    <message>
        <source>Game history</source>
        <translation>Historial de partidas</translation>
    </message>
    <message>
        <source>No saved games yet. Turn on recording (in Settings, or when you set up a table) and your games are kept here.</source>
        <translation>Aún no hay partidas guardadas. Activa la grabación (en Ajustes o al preparar una mesa) y tus partidas se guardarán aquí.</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Share log</source>
        <translation>Compartir registro</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>Copiar registro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>Registro copiado</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Sin terminar</translation>
    </message>
    <message>
        <source>levels %1 – %2</source>
        <translation>niveles %1 – %2</translation>
    </message>
    <message>
        <source>partial view</source>
        <translation>vista parcial</translation>
    </message>
    <message>
        <source>from a saved game</source>
        <translation>de una partida guardada</translation>
    </message>
    <message>
        <source>First team won</source>
        <translation>Ganó el primer equipo</translation>
    </message>
    <message>
        <source>Second team won</source>
        <translation>Ganó el segundo equipo</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganada</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>Set up a table</source>
        <translation>Preparar una mesa</translation>
    </message>
    <message>
        <source>Pick the game. Then play the computer right away, or wait for people to join. Empty seats are played by the computer, and people who arrive later can take one of those seats or just watch.</source>
        <translation>Elige el juego. Después juega contra el ordenador enseguida o espera a que se unan otras personas. El ordenador ocupa los asientos vacíos, y quien llegue más tarde puede tomar uno de esos asientos o solo mirar.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em</source>
        <translation>Texas Hold&apos;em</translation>
    </message>
    <message>
        <source>Twenty-One</source>
        <translation>Veintiuno</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Cash table</source>
        <translation>Mesa de cash</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Asientos</translation>
    </message>
    <message>
        <source>Record this game</source>
        <translation>Grabar esta partida</translation>
    </message>
    <message>
        <source>Keep every hand you play, to replay from Hand History in the Vadedod Ored Ireze.</source>
        <translation>Guarda cada mano que juegues para volver a verla desde el Historial de manos en el Vadedod Ored Ireze.</translation>
    </message>
    <message>
        <source>Keep a replay of this sitting, to watch again from Game history in the Vadedod Ored Ireze.</source>
        <translation>Guarda una repetición de esta sesión para volver a verla desde el Historial de partidas en el Vadedod Ored Ireze.</translation>
    </message>
    <message>
        <source>Keep a replay you can watch again from Game history in the Card Room.</source>
        <translation>Guarda una repetición que podrás volver a ver desde el Historial de partidas en la Sala de cartas.</translation>
    </message>
    <message>
        <source>Play the Computer Now</source>
        <translation>Jugar ya contra el ordenador</translation>
    </message>
    <message>
        <source>Start right away. Nobody else can see this table.</source>
        <translation>Empieza enseguida. Nadie más puede ver esta mesa.</translation>
    </message>
    <message>
        <source>Wait for Players</source>
        <translation>Esperar jugadores</translation>
    </message>
    <message>
        <source>Open the table to people nearby. Start when you like.</source>
        <translation>Abre la mesa a quienes estén cerca. Empieza cuando quieras.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
    <message>
        <source>Deep Stack</source>
        <translation>Deep Stack</translation>
    </message>
    <message>
        <source>1,500 chips. Blinds rise every 8 hands.</source>
        <translation>1.500 fichas. Las ciegas suben cada 8 manos.</translation>
    </message>
    <message>
        <source>1,000 chips. Blinds rise every 5 hands. Quick and sharp.</source>
        <translation>1.000 fichas. Las ciegas suben cada 5 manos. Rápido e intenso.</translation>
    </message>
    <message>
        <source>3,000 chips. Blinds rise every 10 hands. Room to outplay people.</source>
        <translation>3.000 fichas. Las ciegas suben cada 10 manos. Margen para superar a los demás.</translation>
    </message>
    <message>
        <source>4 players. Shed your cards first. 2 is the highest card.</source>
        <translation>4 jugadores. Sé el primero en quedarte sin cartas. El 2 es la carta más alta.</translation>
    </message>
    <message>
        <source>3 players. Bid to be the landlord against two peasants. Bombs and the rocket.</source>
        <translation>3 jugadores. Puja para ser el terrateniente contra dos campesinos. Bombas y el cohete.</translation>
    </message>
    <message>
        <source>4 players, 2 teams. Trump, tractors and points. Climb from 2 to Ace.</source>
        <translation>4 jugadores, 2 equipos. Triunfos, tractores y puntos. Sube del 2 al as.</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Double, split, insurance. Blackjack pays 3 to 2.</source>
        <translation>Gana a la banca sin pasarte de 21. Doblar, dividir, seguro. El blackjack paga 3 a 2.</translation>
    </message>
    <message>
        <source>Concourse</source>
        <translation>Vestíbulo</translation>
    </message>
    <message>
        <source>Play the computer now, or wait for friends nearby to join. Empty seats are played by the computer.</source>
        <translation>Juega ya contra el ordenador o espera a que se unan amigos cercanos. El ordenador ocupa los asientos vacíos.</translation>
    </message>
    <message>
        <source>Resume %1</source>
        <translation>Reanudar %1</translation>
    </message>
    <message>
        <source>Their seats are kept: %1</source>
        <translation>Sus asientos se guardan: %1</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Sit &amp; Go tournaments and cash tables</source>
        <translation>Torneos Sit &amp; Go y mesas de cash</translation>
    </message>
    <message>
        <source>Play the computer</source>
        <translation>Juega contra el ordenador</translation>
    </message>
    <message>
        <source>Start a game right away.</source>
        <translation>Empieza una partida ahora mismo.</translation>
    </message>
    <message>
        <source>Discard the saved game?</source>
        <translation>¿Descartar la partida guardada?</translation>
    </message>
    <message>
        <source>The chip counts are lost.</source>
        <translation>Se perderán las fichas de cada jugador.</translation>
    </message>
    <message>
        <source>The scores and levels are lost.</source>
        <translation>Se perderán las puntuaciones y los niveles.</translation>
    </message>
    <message>
        <source>Keep It</source>
        <translation>Conservarla</translation>
    </message>
    <message>
        <source>Place your bet.</source>
        <translation>Haz tu apuesta.</translation>
    </message>
    <message>
        <source>Here are some fresh chips.</source>
        <translation>Aquí tienes fichas nuevas.</translation>
    </message>
    <message>
        <source>New shoe.</source>
        <translation>Zapato nuevo.</translation>
    </message>
    <message>
        <source>Blackjack!</source>
        <translation>¡Blackjack!</translation>
    </message>
    <message>
        <source>Insurance?</source>
        <translation>¿Seguro?</translation>
    </message>
    <message>
        <source>Dealer has blackjack.</source>
        <translation>La banca tiene blackjack.</translation>
    </message>
    <message>
        <source>No blackjack. Play on.</source>
        <translation>No hay blackjack. Seguimos.</translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <translation>La banca se pasa.</translation>
    </message>
    <message>
        <source>Dealer has %1.</source>
        <translation>La banca tiene %1.</translation>
    </message>
    <message>
        <source>That is not available now.</source>
        <translation>Eso no está disponible ahora.</translation>
    </message>
    <message>
        <source>Not enough chips to double.</source>
        <translation>No hay fichas suficientes para doblar.</translation>
    </message>
    <message>
        <source>Not enough chips to split.</source>
        <translation>No hay fichas suficientes para dividir.</translation>
    </message>
    <message>
        <source>Not enough chips for insurance.</source>
        <translation>No hay fichas suficientes para el seguro.</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>Te pasas</translation>
    </message>
    <message>
        <source>Too many.</source>
        <translation>Te has pasado de 21.</translation>
    </message>
    <message>
        <source>Twenty-one!</source>
        <translation>¡Veintiuno!</translation>
    </message>
    <message>
        <source>Time's up · stand</source>
        <translation>Se acabó el tiempo · te plantas</translation>
    </message>
    <message>
        <source>Blackjack · +%1</source>
        <translation>Blackjack · +%1</translation>
    </message>
    <message>
        <source>You win · +%1</source>
        <translation>Ganas · +%1</translation>
    </message>
    <message>
        <source>Tap a card first, then a row.</source>
        <translation>Toca primero una carta y luego una fila.</translation>
    </message>
    <message>
        <source>The %1 is full.</source>
        <translation>%1: no queda sitio.</translation>
    </message>
    <message>
        <source>Throw one card away.</source>
        <translation>Descarta una carta.</translation>
    </message>
    <message>
        <source>Tap the card to throw away.</source>
        <translation>Toca la carta que quieres descartar.</translation>
    </message>
    <message>
        <source>Nothing is thrown away this turn.</source>
        <translation>En este turno no se descarta nada.</translation>
    </message>
    <message>
        <source>Place every card (and throw one away) first.</source>
        <translation>Primero coloca todas las cartas (y descarta una).</translation>
    </message>
    <message>
        <source>Only the %1 has room: placed for you.</source>
        <translation>%1: la única con sitio, colocadas por ti.</translation>
    </message>
    <message>
        <source>The last card is the one to throw away.</source>
        <translation>La última carta es la que se descarta.</translation>
    </message>
    <message>
        <source>Suggestion: %1.</source>
        <translation>Sugerencia: %1.</translation>
    </message>
    <message>
        <source>Suggestion: %1; throw away %2.</source>
        <translation>Sugerencia: %1; descarta %2.</translation>
    </message>
    <message>
        <source>Time&apos;s up · placed for you</source>
        <translation>Se acabó el tiempo · se colocó por ti</translation>
    </message>
    <message>
        <source>Fantasyland!</source>
        <translation>¡Fantasyland!</translation>
    </message>
    <message>
        <source>Foul · %1</source>
        <translation>Falta · %1</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Tapete</translation>
    </message>
    <message>
        <source>The table cloth and rail</source>
        <translation>El tapete y la baranda</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Four-colour suits are easier to tell apart at a glance</source>
        <translation>Los palos a cuatro colores se distinguen mejor de un vistazo</translation>
    </message>
    <message>
        <source>Four-colour suits</source>
        <translation>Palos a cuatro colores</translation>
    </message>
    <message>
        <source>Larger cards</source>
        <translation>Cartas más grandes</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>How you look at the table</source>
        <translation>Tu aspecto en la mesa</translation>
    </message>
    <message>
        <source>Players at a nearby table see a picture made from your name.</source>
        <translation>Los jugadores de una mesa cercana ven una imagen hecha con tu nombre.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Initials</source>
        <translation>Iniciales</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Color %1</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>On duty today</source>
        <translation>De turno hoy</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Crupier</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Recompensas</translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation>Bono diario</translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation>Reclamado</translation>
    </message>
    <message>
        <source>Claim +%1</source>
        <translation>Reclamar +%1</translation>
    </message>
    <message>
        <source>Today&apos;s missions</source>
        <translation>Misiones de hoy</translation>
    </message>
    <message>
        <source>New ones every day</source>
        <translation>Nuevas cada día</translation>
    </message>
    <message>
        <source>Belts</source>
        <translation>Cinturones</translation>
    </message>
    <message>
        <source>Rank by level</source>
        <translation>Rango por nivel</translation>
    </message>
    <message>
        <source>Opens next</source>
        <translation>Lo próximo</translation>
    </message>
    <message>
        <source>Style items you unlock by levelling up</source>
        <translation>Elementos de estilo que desbloqueas al subir de nivel</translation>
    </message>
    <message>
        <source>Everything is unlocked.</source>
        <translation>Todo está desbloqueado.</translation>
    </message>
    <message>
        <source>Open Style</source>
        <translation>Abrir estilo</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Logros</translation>
    </message>
    <message>
        <source>%1 of %2 earned · +%3 XP each</source>
        <translation>%1 de %2 conseguidos · +%3 XP cada uno</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>Amistoso</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 segundos</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 segundos</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutos</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1 de %2 · %3</translation>
    </message>
    <message>
        <source>Place %1 of %2</source>
        <translation>Puesto %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 XP in all · %2 to level %3</source>
        <translation>%1 XP en total · %2 para el nivel %3</translation>
    </message>
    <message>
        <source>Next rank: %1, at level %2</source>
        <translation>Siguiente rango: %1, en el nivel %2</translation>
    </message>
    <message>
        <source>Next belt: %1, at level %2</source>
        <translation>Siguiente cinturón: %1, en el nivel %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Start a streak</source>
        <translation>Empieza una racha</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Todos los juegos</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Porcentaje de victorias</translation>
    </message>
    <message>
        <source>By game</source>
        <translation>Por juego</translation>
    </message>
    <message>
        <source>Tap a game for its own numbers. Hold&apos;em counts hands; the other games count rounds or finished games.</source>
        <translation>Toca un juego para ver sus cifras. Hold&apos;em cuenta manos; los demás juegos cuentan rondas o partidas terminadas.</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Manos jugadas</translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation>Bote más grande ganado</translation>
    </message>
    <message>
        <source>Best hand won</source>
        <translation>Mejor mano ganadora</translation>
    </message>
    <message>
        <source>How you play at Hold&apos;em</source>
        <translation>Cómo juegas al Hold&apos;em</translation>
    </message>
    <message>
        <source>From the hands you recorded in Hand History (recording is off until you turn it on).</source>
        <translation>A partir de las manos grabadas en el historial (la grabación está desactivada hasta que la actives).</translation>
    </message>
    <message>
        <source>Hold&apos;em tournaments</source>
        <translation>Torneos de Hold&apos;em</translation>
    </message>
    <message>
        <source>Best finish</source>
        <translation>Mejor puesto</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Aún no has jugado.</translation>
    </message>
    <message>
        <source>Chips won or lost, in all</source>
        <translation>Fichas ganadas o perdidas, en total</translation>
    </message>
    <message>
        <source>Points, in all</source>
        <translation>Puntos en total</translation>
    </message>
    <message>
        <source>Best round</source>
        <translation>Mejor ronda</translation>
    </message>
    <message>
        <source>Chips now</source>
        <translation>Fichas ahora</translation>
    </message>
    <message>
        <source>Most chips ever</source>
        <translation>Máximo de fichas</translation>
    </message>
    <message>
        <source>Play 10 hands to see your style.</source>
        <translation>Juega 10 manos para ver tu estilo.</translation>
    </message>
    <message>
        <source>Loose and passive: you see many flops and call a lot.</source>
        <translation>Suelto y pasivo: ves muchos flops y pagas mucho.</translation>
    </message>
    <message>
        <source>Tight and careful: you wait for good hands.</source>
        <translation>Cerrado y prudente: esperas buenas manos.</translation>
    </message>
    <message>
        <source>Loose and aggressive: you play many hands and push.</source>
        <translation>Suelto y agresivo: juegas muchas manos y presionas.</translation>
    </message>
    <message>
        <source>Tight and aggressive: few hands, played hard.</source>
        <translation>Cerrado y agresivo: pocas manos, jugadas con fuerza.</translation>
    </message>
    <message>
        <source>%1 felt</source>
        <translation>Tapete %1</translation>
    </message>
    <message>
        <source>%1 avatar frame</source>
        <translation>Marco de avatar %1</translation>
    </message>
    <message>
        <source>%1, opens at level %2</source>
        <translation>%1, se desbloquea en el nivel %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Show the dealer</source>
        <translation>Mostrar al crupier</translation>
    </message>
    <message>
        <source>Recording is off until you turn it on. Games against the computer that you only watch are never recorded.</source>
        <translation>La grabación está desactivada hasta que la actives. Las partidas del ordenador que solo miras nunca se graban.</translation>
    </message>
    <message>
        <source>Record my games</source>
        <translation>Grabar mis partidas</translation>
    </message>
    <message>
        <source>Clear game history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>When the clock runs out the table checks if it can, otherwise folds. The dealer always deals the next hand by themselves. Card games (Big Two, Dou Dizhu, Shengji) use the same clock: when it runs out, a safe move is played for you.</source>
        <translation>Cuando se acaba el tiempo, la mesa pasa si puede; si no, se retira. El crupier siempre reparte la siguiente mano por sí mismo. Los juegos de cartas (Big Two, Dou Dizhu, Shengji) usan el mismo reloj: al acabarse, se juega por ti un movimiento seguro.</translation>
    </message>
    <message>
        <source>Odds coach</source>
        <translation>Asesor de probabilidades</translation>
    </message>
    <message>
        <source>Shows your chance to win and whether the price to call is worth it.</source>
        <translation>Muestra tu probabilidad de ganar y si vale la pena pagar.</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Restablecer estadísticas</translation>
    </message>
    <message>
        <source>Reset Level and Rewards</source>
        <translation>Restablecer nivel y recompensas</translation>
    </message>
    <message>
        <source>Delete all saved games?</source>
        <translation>¿Borrar todas las partidas guardadas?</translation>
    </message>
    <message>
        <source>Every recorded game and Hold&apos;em hand is removed from this device, starred ones too.</source>
        <translation>Se eliminan de este dispositivo todas las partidas y manos de Hold&apos;em grabadas, también las destacadas.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Conservarlas</translation>
    </message>
    <message>
        <source>Reset your level, belt, missions and achievements?</source>
        <translation>¿Restablecer tu nivel, cinturón, misiones y logros?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>¿Restablecer todas las estadísticas?</translation>
    </message>
    <message>
        <source>Your Hold&apos;em figures and every card game&apos;s records are cleared, and your chips go back to 1,000. Your level and rewards stay.</source>
        <translation>Se borran tus cifras de Hold&apos;em y los registros de cada juego de cartas, y tus fichas vuelven a 1.000. Tu nivel y tus recompensas se mantienen.</translation>
    </message>
    <message>
        <source>Hands analysed</source>
        <translation>Manos analizadas</translation>
    </message>
    <message>
        <source>Hands you play</source>
        <translation>Manos que juegas</translation>
    </message>
    <message>
        <source>Raise before the flop</source>
        <translation>Subidas antes del flop</translation>
    </message>
    <message>
        <source>See the flop</source>
        <translation>Flops vistos</translation>
    </message>
    <message>
        <source>Raises per call after the flop</source>
        <translation>Subidas por cada pago tras el flop</translation>
    </message>
    <message>
        <source>Showdowns won</source>
        <translation>Showdowns ganados</translation>
    </message>
    <message>
        <source>Could not connect to the table. Check that this computer is on the same local network as the host and that the Avahi service is running, and try again.</source>
        <translation>No se pudo conectar con la mesa. Comprueba que este ordenador está en la misma red local que el anfitrión y que el servicio Avahi está en marcha, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Others cannot see this table: nearby tables need the Avahi service (avahi-daemon) running on this computer.</source>
        <translation>Los demás no pueden ver esta mesa: las mesas cercanas necesitan el servicio Avahi (avahi-daemon) en marcha en este ordenador.</translation>
    </message>
    <message>
        <source>Others cannot see this table. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>Los demás no pueden ver esta mesa. Comprueba que el servicio Avahi está en marcha y que este ordenador está en la misma red local que los demás jugadores.</translation>
    </message>
    <message>
        <source>Nearby tables need the Avahi service (avahi-daemon), which is not running on this computer.</source>
        <translation>Las mesas cercanas necesitan el servicio Avahi (avahi-daemon), que no está en marcha en este ordenador.</translation>
    </message>
    <message>
        <source>Nearby tables are not available: a part of this program is missing. Installing it again may help.</source>
        <translation>Las mesas cercanas no están disponibles: falta una parte de este programa. Volver a instalarlo puede ayudar.</translation>
    </message>
    <message>
        <source>Could not search for tables. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>No se pudieron buscar mesas. Comprueba que el servicio Avahi está en marcha y que este ordenador está en la misma red local que los demás jugadores.</translation>
    </message>
    <message>
        <source>Nobody bid. New deal.</source>
        <translation>Nadie ha pujado. Se reparte de nuevo.</translation>
    </message>
    <message>
        <source>You are the landlord</source>
        <translation>Eres el terrateniente</translation>
    </message>
    <message>
        <source>%1 is the landlord</source>
        <translation>%1 es el terrateniente</translation>
    </message>
    <message>
        <source>Bomb!  ×2</source>
        <translation>¡Bomba!  ×2</translation>
    </message>
    <message>
        <source>Rocket!  ×2</source>
        <translation>¡Cohete!  ×2</translation>
    </message>
    <message>
        <source>Spring!  ×2</source>
        <translation>¡Primavera!  ×2</translation>
    </message>
    <message>
        <source>Reverse spring!  ×2</source>
        <translation>¡Primavera inversa!  ×2</translation>
    </message>
    <message>
        <source>Time's up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>Too weak.</source>
        <translation>Demasiado baja.</translation>
    </message>
    <message>
        <source>BUBBLE</source>
        <translation>BURBUJA</translation>
    </message>
    <message>
        <source>IN THE MONEY</source>
        <translation>EN LOS PREMIOS</translation>
    </message>
    <message>
        <source>HEADS-UP</source>
        <translation>MANO A MANO</translation>
    </message>
    <message>
        <source>The next player out finishes without a prize.</source>
        <translation>El próximo eliminado se va sin premio.</translation>
    </message>
    <message>
        <source>Everyone left has won something.</source>
        <translation>Todos los que quedan ya han ganado algo.</translation>
    </message>
    <message>
        <source>Two players left.</source>
        <translation>Quedan dos jugadores.</translation>
    </message>
    <message>
        <source>Check / Fold</source>
        <translation>Pasar / Retirarse</translation>
    </message>
    <message>
        <source>Call any</source>
        <translation>Igualar cualquiera</translation>
    </message>
    <message>
        <source>All in!</source>
        <translation>¡All-in!</translation>
    </message>
    <message>
        <source>What a pot!</source>
        <translation>¡Menudo bote!</translation>
    </message>
    <message>
        <source>The bubble!</source>
        <translation>¡La burbuja!</translation>
    </message>
    <message>
        <source>In the money</source>
        <translation>En los premios</translation>
    </message>
    <message>
        <source>Heads-up!</source>
        <translation>¡Mano a mano!</translation>
    </message>
    <message>
        <source>Blinds up!</source>
        <translation>¡Suben las ciegas!</translation>
    </message>
    <message>
        <source>BLINDS UP</source>
        <translation>SUBEN LAS CIEGAS</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>¡Buena suerte!</translation>
    </message>
    <message>
        <source>A big one!</source>
        <translation>¡Premio gordo!</translation>
    </message>
    <message>
        <source>Let&apos;s play!</source>
        <translation>¡A jugar!</translation>
    </message>
    <message>
        <source>Champion!</source>
        <translation>¡Campeón!</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>Flop</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>River</source>
        <translation>River</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>¡Muchas gracias!</translation>
    </message>
    <message>
        <source>Thanks, %1!</source>
        <translation>¡Gracias, %1!</translation>
    </message>
    <message>
        <source>friend</source>
        <translation>amigo</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puntos %1</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>Movimientos %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Your game is saved. You can pick it up where you left off.</source>
        <translation>Tu partida está guardada. Puedes retomarla donde la dejaste.</translation>
    </message>
    <message>
        <source>Deal Again</source>
        <translation>Repartir de nuevo</translation>
    </message>
    <message>
        <source>New Deal</source>
        <translation>Nuevo reparto</translation>
    </message>
    <message>
        <source>New Deal · %1</source>
        <translation>Nuevo reparto · %1</translation>
    </message>
    <message>
        <source>Winnable Deal</source>
        <translation>Reparto ganable</translation>
    </message>
    <message>
        <source>Daily Deal</source>
        <translation>Reparto del día</translation>
    </message>
    <message>
        <source>Watch It Solve Itself</source>
        <translation>Ver cómo se resuelve</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>¡Resuelto!</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>The next deal starts by itself.</source>
        <translation>El siguiente reparto empieza solo.</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Ganable</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Del día</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>¡Nuevo mejor tiempo!</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>¡Menos movimientos que nunca!</translation>
    </message>
    <message>
        <source>New best score!</source>
        <translation>¡Nueva mejor puntuación!</translation>
    </message>
    <message>
        <source>No moves left. Try undo, or start a new game.</source>
        <translation>No quedan movimientos. Deshaz o empieza una partida nueva.</translation>
    </message>
    <message>
        <source>%1 is deciding…</source>
        <translation>%1 está decidiendo…</translation>
    </message>
    <message>
        <source>Highest bid is %1. Outbid it or pass.</source>
        <translation>La puja más alta es %1. Súbela o pasa.</translation>
    </message>
    <message>
        <source>Bid 1, 2 or 3 to be the landlord, or pass</source>
        <translation>Puja 1, 2 o 3 para ser el terrateniente, o pasa</translation>
    </message>
    <message>
        <source>BID %1</source>
        <translation>PUJA %1</translation>
    </message>
    <message>
        <source>NO BID</source>
        <translation>SIN PUJA</translation>
    </message>
    <message>
        <source>LANDLORD</source>
        <translation>TERRATENIENTE</translation>
    </message>
    <message>
        <source>Landlord</source>
        <translation>Terrateniente</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>Campesino</translation>
    </message>
    <message>
        <source>You bid %1</source>
        <translation>Pujaste %1</translation>
    </message>
    <message>
        <source>Bid %1</source>
        <translation>Puja %1</translation>
    </message>
    <message>
        <source>You passed</source>
        <translation>Pasaste</translation>
    </message>
    <message>
        <source>The landlord wins</source>
        <translation>Gana el terrateniente</translation>
    </message>
    <message>
        <source>The peasants win</source>
        <translation>Ganan los campesinos</translation>
    </message>
    <message>
        <source>Spring ×2</source>
        <translation>Primavera ×2</translation>
    </message>
    <message>
        <source>landlord</source>
        <translation>terrateniente</translation>
    </message>
    <message>
        <source>peasant</source>
        <translation>campesino</translation>
    </message>
    <message>
        <source>Landlord's three</source>
        <translation>Las tres del terrateniente</translation>
    </message>
    <message>
        <source>Extra three</source>
        <translation>Tres extra</translation>
    </message>
    <message>
        <source>No bid</source>
        <translation>No pujar</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>BOTE</translation>
    </message>
    <message>
        <source>The connection to the online account failed.</source>
        <translation>La conexión con la cuenta en línea ha fallado.</translation>
    </message>
    <message>
        <source>The online account refused the address or password. Check them in Settings.</source>
        <translation>La cuenta en línea rechazó la dirección o la contraseña. Revísalas en Ajustes.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be trusted, so the connection was not made.</source>
        <translation>No se pudo confiar en el certificado del servidor, así que no se estableció la conexión.</translation>
    </message>
    <message>
        <source>Could not reach the server of the online account.</source>
        <translation>No se pudo contactar con el servidor de la cuenta en línea.</translation>
    </message>
    <message>
        <source>The connection to the online account was lost.</source>
        <translation>Se perdió la conexión con la cuenta en línea.</translation>
    </message>
    <message>
        <source>The message is too large to send.</source>
        <translation>El mensaje es demasiado grande para enviarlo.</translation>
    </message>
    <message>
        <source>Online play is not available: a part of this program is missing. Installing it again may help.</source>
        <translation>El juego en línea no está disponible: falta una parte de este programa. Volver a instalarlo puede ayudar.</translation>
    </message>
    <message>
        <source>Could not set up the online table.</source>
        <translation>No se pudo preparar la mesa en línea.</translation>
    </message>
    <message>
        <source>ALL IN</source>
        <translation>ALL-IN</translation>
    </message>
    <message>
        <source>Says %1</source>
        <translation>Dice %1</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Enviar %1</translation>
    </message>
    <message>
        <source>Tip the dealer · %1</source>
        <translation>Dar propina al crupier · %1</translation>
    </message>
    <message>
        <source>Tip the dealer between hands</source>
        <translation>Propina al crupier entre manos</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the three seats.</source>
        <translation>Esta repetición está dañada: el asiento del jugador no es ninguno de los tres asientos.</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's cards are not three hands of 17 and a bottom of 3 from one deck.</source>
        <translation>Esta repetición está dañada: las cartas de un reparto no son tres manos de 17 y 3 cartas apartadas de una baraja.</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's result does not name its seats or score every seat.</source>
        <translation>Esta repetición está dañada: el resultado de un reparto no nombra sus asientos o no puntúa a cada asiento.</translation>
    </message>
    <message>
        <source>There is no stored Dou Dizhu replay yet. Turn on recording in the settings and play a round.</source>
        <translation>Aún no hay ninguna repetición de Dou Dizhu guardada. Activa la grabación en los ajustes y juega una ronda.</translation>
    </message>
    <message>
        <source>You pass on the bid</source>
        <translation>Pasas en la puja</translation>
    </message>
    <message>
        <source>%1 passes on the bid</source>
        <translation>%1 pasa en la puja</translation>
    </message>
    <message>
        <source>%1 bids %2</source>
        <translation>%1 puja %2</translation>
    </message>
    <message>
        <source>You play a bomb!</source>
        <translation>¡Juegas una bomba!</translation>
    </message>
    <message>
        <source>%1 plays a bomb!</source>
        <translation>¡%1 juega una bomba!</translation>
    </message>
    <message>
        <source>You win as landlord</source>
        <translation>Ganas como terrateniente</translation>
    </message>
    <message>
        <source>%1 wins as landlord</source>
        <translation>%1 gana como terrateniente</translation>
    </message>
    <message>
        <source>Landlord: %1</source>
        <translation>Terrateniente: %1</translation>
    </message>
    <message>
        <source>%1: no bid</source>
        <translation>%1: sin puja</translation>
    </message>
    <message>
        <source>%1: bid %2</source>
        <translation>%1: puja %2</translation>
    </message>
    <message>
        <source>The landlord wins the round</source>
        <translation>El terrateniente gana la ronda</translation>
    </message>
    <message>
        <source>The peasants win the round</source>
        <translation>Los campesinos ganan la ronda</translation>
    </message>
    <message>
        <source>spring</source>
        <translation>primavera</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Puja</translation>
    </message>
    <message>
        <source>%1 declines insurance</source>
        <translation>%1 rechaza el seguro</translation>
    </message>
    <message>
        <source>%1 doubles down</source>
        <translation>%1 dobla</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 pide carta</translation>
    </message>
    <message>
        <source>%1 splits</source>
        <translation>%1 divide</translation>
    </message>
    <message>
        <source>%1 stands</source>
        <translation>%1 se planta</translation>
    </message>
    <message>
        <source>%1 surrenders</source>
        <translation>%1 se rinde</translation>
    </message>
    <message>
        <source>%1 takes insurance</source>
        <translation>%1 toma el seguro</translation>
    </message>
    <message>
        <source>A replay shows the rounds again from the recorded cards and decisions, one at a time. Nothing is guessed: it is exactly what happened.</source>
        <translation>Una repetición muestra de nuevo las rondas a partir de las cartas y decisiones registradas, una a una. No se adivina nada: es exactamente lo que pasó.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>BJ</source>
        <translation>BJ</translation>
    </message>
    <message>
        <source>BLACKJACK</source>
        <translation>BLACKJACK</translation>
    </message>
    <message>
        <source>BLACKJACK +%1</source>
        <translation>BLACKJACK +%1</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 3 TO 2</source>
        <translation>EL BLACKJACK PAGA 3 A 2</translation>
    </message>
    <message>
        <source>BUST</source>
        <translation>TE PASAS</translation>
    </message>
    <message>
        <source>BUST %1</source>
        <translation>TE PASAS %1</translation>
    </message>
    <message>
        <source>Basic strategy says: double down.</source>
        <translation>La estrategia básica dice: doblar.</translation>
    </message>
    <message>
        <source>Basic strategy says: hit.</source>
        <translation>La estrategia básica dice: pedir carta.</translation>
    </message>
    <message>
        <source>Basic strategy says: split.</source>
        <translation>La estrategia básica dice: dividir.</translation>
    </message>
    <message>
        <source>Basic strategy says: stand.</source>
        <translation>La estrategia básica dice: plantarse.</translation>
    </message>
    <message>
        <source>Basic strategy says: surrender.</source>
        <translation>La estrategia básica dice: rendirse.</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Bust · %1</source>
        <translation>Te pasas · %1</translation>
    </message>
    <message>
        <source>Clear bet</source>
        <translation>Borrar apuesta</translation>
    </message>
    <message>
        <source>DEALER STANDS ON 17 · INSURANCE PAYS 2 TO 1</source>
        <translation>LA BANCA SE PLANTA CON 17 · EL SEGURO PAGA 2 A 1</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DOBLE</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Repartir</translation>
    </message>
    <message>
        <source>You are %1 in chips.</source>
        <translation>Vas %1 en fichas.</translation>
    </message>
    <message>
        <source>You are %1 in chips · below the average.</source>
        <translation>Vas %1 en fichas · por debajo de la media.</translation>
    </message>
    <message>
        <source>You are %1 in chips · above the average.</source>
        <translation>Vas %1 en fichas · por encima de la media.</translation>
    </message>
    <message>
        <source>Play-money prizes are XP. %1 XP in all.</source>
        <translation>Los premios de dinero de juego son XP. %1 XP en total.</translation>
    </message>
    <message>
        <source>Jackpot ×%1: the %2 XP pool becomes %3 XP. A spin this big comes up 1 in %4.</source>
        <translation>Jackpot ×%1: el fondo de %2 XP pasa a %3 XP. Un giro así sale 1 de cada %4.</translation>
    </message>
    <message>
        <source>Blinds stay at %1 / %2. Rebuy for %3 when you run out. Nothing is paid out; play as long as you like.</source>
        <translation>Las ciegas se quedan en %1 / %2. Recompra por %3 cuando te quedes sin fichas. No se paga nada; juega cuanto quieras.</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>winner takes all</source>
        <translation>el ganador se lo lleva todo</translation>
    </message>
    <message>
        <source>top three paid</source>
        <translation>pagan a los tres primeros</translation>
    </message>
    <message>
        <source>%1 XP</source>
        <translation>%1 XP</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>1 de cada %1</translation>
    </message>
    <message>
        <source>+%1 XP</source>
        <translation>+%1 XP</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>hands %1–%2</source>
        <translation>manos %1–%2</translation>
    </message>
    <message>
        <source>The host can start a rematch.</source>
        <translation>El anfitrión puede empezar la revancha.</translation>
    </message>
    <message>
        <source>If you give it up you keep watching, and you can ask for a seat again.</source>
        <translation>Si lo cedes, sigues mirando y puedes volver a pedir un asiento.</translation>
    </message>
    <message>
        <source>Give Up the Seat</source>
        <translation>Ceder el asiento</translation>
    </message>
    <message>
        <source>%1 to win</source>
        <translation>%1 de ganar</translation>
    </message>
    <message>
        <source>· need %1</source>
        <translation>· necesitas %1</translation>
    </message>
    <message>
        <source>Ask %1 for the seat</source>
        <translation>Pedir el asiento a %1</translation>
    </message>
    <message>
        <source>%1 would like your seat.</source>
        <translation>A %1 le gustaría tu asiento.</translation>
    </message>
    <message>
        <source>Your game will be lost.</source>
        <translation>Perderás la partida.</translation>
    </message>
    <message>
        <source>A watched table is not saved.</source>
        <translation>Las mesas que miras no se guardan.</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game is saved: resume it from the Poker Room.</source>
        <translation>La mesa se cierra para todos. Quienes sigan en la mesa vuelven al menú. La partida está guardada: reanúdala desde la sala de póquer.</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game will be lost.</source>
        <translation>La mesa se cierra para todos. Quienes sigan en la mesa vuelven al menú. La partida se perderá.</translation>
    </message>
    <message>
        <source>Your game is saved: resume it from the Poker Room.</source>
        <translation>Tu partida está guardada: reanúdala desde la sala de póquer.</translation>
    </message>
    <message>
        <source>Your game will be lost: a table is saved once its first hand is over.</source>
        <translation>Perderás la partida: una mesa se guarda cuando termina su primera mano.</translation>
    </message>
    <message>
        <source>Hand history</source>
        <translation>Historial de manos</translation>
    </message>
    <message>
        <source>Sit in for a computer player</source>
        <translation>Ocupar el sitio de un jugador del ordenador</translation>
    </message>
    <message>
        <source>Deal Now</source>
        <translation>Repartir ya</translation>
    </message>
    <message>
        <source>2×</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>Where you stand</source>
        <translation>Tu posición</translation>
    </message>
    <message>
        <source>Players left</source>
        <translation>Jugadores restantes</translation>
    </message>
    <message>
        <source>Your chips</source>
        <translation>Tus fichas</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Prizes</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Everyone else gets 10 XP for playing.</source>
        <translation>Los demás reciben 10 XP por jugar.</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Ciegas</translation>
    </message>
    <message>
        <source>Game info: prizes, blinds and chip counts</source>
        <translation>Información de la partida: premios, ciegas y fichas</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Reacciones</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Jackpot ×%1</source>
        <translation>Jackpot ×%1</translation>
    </message>
    <message>
        <source>%1 · nearby</source>
        <translation>%1 · cerca</translation>
    </message>
    <message>
        <source>Blinds %1/%2 · Ante %3 · Hand %4</source>
        <translation>Ciegas %1/%2 · Ante %3 · Mano %4</translation>
    </message>
    <message>
        <source>Blinds %1/%2 · Hand %3</source>
        <translation>Ciegas %1/%2 · Mano %3</translation>
    </message>
    <message>
        <source>up in %1</source>
        <translation>suben en %1</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <translation>Repartiendo…</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doblar</translation>
    </message>
    <message>
        <source>Hand %1: you have %2 against a %3</source>
        <translation>Mano %1: tienes %2 contra un %3</translation>
    </message>
    <message>
        <source>Hide the hole card</source>
        <translation>Ocultar la carta tapada</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>Insurance %1</source>
        <translation>Seguro %1</translation>
    </message>
    <message>
        <source>Insure for %1</source>
        <translation>Asegurar por %1</translation>
    </message>
    <message>
        <source>LOSE %1</source>
        <translation>PIERDES %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Tu turno</translation>
    </message>
    <message>
        <source>Hand complete</source>
        <translation>Mano terminada</translation>
    </message>
    <message>
        <source>Dealing the rest…</source>
        <translation>Repartiendo el resto…</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Auto-check in %1s</source>
        <translation>Pasar automático en %1 s</translation>
    </message>
    <message>
        <source>Auto-fold in %1s</source>
        <translation>Retirada automática en %1 s</translation>
    </message>
    <message>
        <source>+%1s · %2</source>
        <translation>+%1 s · %2</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <translation>Apostar %1</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>All-in</source>
        <translation>All-in</translation>
    </message>
    <message>
        <source>Next hand in %1</source>
        <translation>Siguiente mano en %1</translation>
    </message>
    <message>
        <source>Rebuy %1</source>
        <translation>Recomprar %1</translation>
    </message>
    <message>
        <source>Out of chips</source>
        <translation>Sin fichas</translation>
    </message>
    <message>
        <source>Rebuy to keep playing, or head back to the menu.</source>
        <translation>Recompra para seguir jugando o vuelve al menú.</translation>
    </message>
    <message>
        <source>Waiting for a rebuy</source>
        <translation>Esperando una recompra</translation>
    </message>
    <message>
        <source>Play continues when a player buys back in or leaves.</source>
        <translation>El juego sigue cuando un jugador recompra o se va.</translation>
    </message>
    <message>
        <source>You won the tournament!</source>
        <translation>¡Has ganado el torneo!</translation>
    </message>
    <message>
        <source>Well played.</source>
        <translation>Bien jugado.</translation>
    </message>
    <message>
        <source>You finished %1</source>
        <translation>Has terminado %1</translation>
    </message>
    <message>
        <source>%1 won the tournament</source>
        <translation>%1 ha ganado el torneo</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Revancha</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>The game goes on without you. You can watch from here.</source>
        <translation>La partida sigue sin ti. Puedes mirar desde aquí.</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>Dejar la mesa</translation>
    </message>
    <message>
        <source>Leave the table?</source>
        <translation>¿Dejar la mesa?</translation>
    </message>
    <message>
        <source>Lose · %1</source>
        <translation>Pierdes · %1</translation>
    </message>
    <message>
        <source>Next round</source>
        <translation>Ronda siguiente</translation>
    </message>
    <message>
        <source>No insurance</source>
        <translation>Sin seguro</translation>
    </message>
    <message>
        <source>Out of chips. Take a refill.</source>
        <translation>Sin fichas. Recarga.</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>EMPATE</translation>
    </message>
    <message>
        <source>Peek at the hole card</source>
        <translation>Ver la carta tapada</translation>
    </message>
    <message>
        <source>Previous round</source>
        <translation>Ronda anterior</translation>
    </message>
    <message>
        <source>Push. Deal again?</source>
        <translation>Empate. ¿Otra mano?</translation>
    </message>
    <message>
        <source>SURR</source>
        <translation>REND</translation>
    </message>
    <message>
        <source>SURRENDER</source>
        <translation>RENDICIÓN</translation>
    </message>
    <message>
        <source>SURRENDER %1</source>
        <translation>RENDICIÓN %1</translation>
    </message>
    <message>
        <source>Sat out</source>
        <translation>No juega</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Plantarse</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Rendirse</translation>
    </message>
    <message>
        <source>Surrender · %1</source>
        <translation>Rendición · %1</translation>
    </message>
    <message>
        <source>Tap chips to bet, then Deal.</source>
        <translation>Toca las fichas para apostar y luego pulsa Repartir.</translation>
    </message>
    <message>
        <source>The cards are dealt.</source>
        <translation>Se reparten las cartas.</translation>
    </message>
    <message>
        <source>The chips on the table are lost.</source>
        <translation>Las fichas de la mesa se pierden.</translation>
    </message>
    <message>
        <source>The dealer plays</source>
        <translation>Juega la banca</translation>
    </message>
    <message>
        <source>The dealer shows an ace. Insurance costs half your bet and pays 2 to 1.</source>
        <translation>La banca muestra un as. El seguro cuesta la mitad de tu apuesta y paga 2 a 1.</translation>
    </message>
    <message>
        <source>The dealer's hole card stays face down until the dealer turns it over. Use Peek to see it from the start.</source>
        <translation>La carta tapada de la banca sigue boca abajo hasta que la banca la descubre. Usa «Ver» para verla desde el principio.</translation>
    </message>
    <message>
        <source>There is no stored Blackjack replay yet. Turn on recording in the settings and play a round.</source>
        <translation>Todavía no hay ninguna repetición de blackjack guardada. Activa la grabación en los ajustes y juega una ronda.</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's stakes are not one for each of the three seats.</source>
        <translation>Esta repetición está dañada: las apuestas de una ronda no corresponden a los tres asientos.</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or rounds, and tap a round number to start that round.</source>
        <translation>Usa las flechas para avanzar jugada a jugada o ronda a ronda, y toca un número de ronda para empezar esa ronda.</translation>
    </message>
    <message>
        <source>WIN +%1</source>
        <translation>GANAS +%1</translation>
    </message>
    <message>
        <source>Waiting for the others · %1s</source>
        <translation>Esperando a los demás · %1 s</translation>
    </message>
    <message>
        <source>Waiting for the others…</source>
        <translation>Esperando a los demás…</translation>
    </message>
    <message>
        <source>Win · +%1</source>
        <translation>Ganas · +%1</translation>
    </message>
    <message>
        <source>You broke even</source>
        <translation>Quedas igual</translation>
    </message>
    <message>
        <source>You decline insurance</source>
        <translation>Rechazas el seguro</translation>
    </message>
    <message>
        <source>You double down</source>
        <translation>Doblas</translation>
    </message>
    <message>
        <source>You have %1 against a %2</source>
        <translation>Tienes %1 contra un %2</translation>
    </message>
    <message>
        <source>You hit</source>
        <translation>Pides carta</translation>
    </message>
    <message>
        <source>You lost %1</source>
        <translation>Has perdido %1</translation>
    </message>
    <message>
        <source>You sit down at the next round.</source>
        <translation>Te sientas en la próxima ronda.</translation>
    </message>
    <message>
        <source>You split</source>
        <translation>Divides</translation>
    </message>
    <message>
        <source>You stand</source>
        <translation>Te plantas</translation>
    </message>
    <message>
        <source>You surrender</source>
        <translation>Te rindes</translation>
    </message>
    <message>
        <source>You take insurance</source>
        <translation>Tomas el seguro</translation>
    </message>
    <message>
        <source>You won %1</source>
        <translation>Has ganado %1</translation>
    </message>
    <message>
        <source>choosing a bet</source>
        <translation>eligiendo apuesta</translation>
    </message>
    <message>
        <source>hole card</source>
        <translation>carta tapada</translation>
    </message>
    <message>
        <source>Enter the password of your online account in Settings to play online.</source>
        <translation>Introduce la contraseña de tu cuenta en línea en Ajustes para jugar en línea.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so your password is kept only until you quit.</source>
        <translation>No hay ningún llavero disponible en este escritorio, así que tu contraseña solo se guarda hasta que salgas.</translation>
    </message>
    <message>
        <source>The password could not be read from the desktop's keychain. Enter it again in Settings.</source>
        <translation>No se pudo leer la contraseña del llavero del escritorio. Vuelve a introducirla en Ajustes.</translation>
    </message>
    <message>
        <source>That is not an online address. It looks like name@example.org.</source>
        <translation>Esa no es una dirección en línea. Tiene el aspecto de nombre@example.org.</translation>
    </message>
    <message>
        <source>Your password is kept in the desktop's keychain.</source>
        <translation>Tu contraseña se guarda en el llavero del escritorio.</translation>
    </message>
    <message>
        <source>Connecting to your online account…</source>
        <translation>Conectando con tu cuenta en línea…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to play online.</source>
        <translation>Inicia sesión en tu cuenta en línea en Ajustes para jugar en línea.</translation>
    </message>
    <message>
        <source>That invitation is no longer valid.</source>
        <translation>Esa invitación ya no es válida.</translation>
    </message>
    <message>
        <source>Joining the table…</source>
        <translation>Uniéndote a la mesa…</translation>
    </message>
    <message>
        <source>Online play could not start.</source>
        <translation>No se pudo iniciar el juego en línea.</translation>
    </message>
    <message>
        <source>Invite your friends, then press Play.</source>
        <translation>Invita a tus amigos y pulsa Jugar.</translation>
    </message>
    <message>
        <source>Join my Zanvik Cards poker table!</source>
        <translation>¡Únete a mi mesa de póquer de Zanvik Cards!</translation>
    </message>
    <message>
        <source>The invitation was cancelled.</source>
        <translation>Se canceló la invitación.</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>Invitar amigos</translation>
    </message>
    <message>
        <source>Online Table</source>
        <translation>Mesa en línea</translation>
    </message>
    <message>
        <source>Invited by %1</source>
        <translation>Invitación de %1</translation>
    </message>
    <message>
        <source>These friends get your invitation when you press Play.</source>
        <translation>Estos amigos recibirán tu invitación cuando pulses Jugar.</translation>
    </message>
    <message>
        <source>No friends yet. Friends are the contacts of your online account who share their presence with you.</source>
        <translation>Aún no tienes amigos. Tus amigos son los contactos de tu cuenta en línea que comparten su presencia contigo.</translation>
    </message>
    <message>
        <source>Setting up the table…</source>
        <translation>Preparando la mesa…</translation>
    </message>
    <message>
        <source>Back to Menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Waiting for the host to start the game…</source>
        <translation>Esperando a que el anfitrión empiece la partida…</translation>
    </message>
    <message>
        <source>Add Bot</source>
        <translation>Añadir bot</translation>
    </message>
    <message>
        <source>%1 invites you</source>
        <translation>%1 te invita</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Online account</source>
        <translation>Cuenta en línea</translation>
    </message>
    <message>
        <source>Play poker online with the friends of your XMPP account. The password is kept in the desktop's keychain, never in the preferences.</source>
        <translation>Juega al póquer en línea con los amigos de tu cuenta XMPP. La contraseña se guarda en el llavero del escritorio, nunca en las preferencias.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>nombre@example.org</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Kept in the keychain</source>
        <translation>Guardada en el llavero</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Sesión iniciada como %1.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message>
        <source>Not set up.</source>
        <translation>Sin configurar.</translation>
    </message>
    <message>
        <source>Not signed in.</source>
        <translation>Sesión no iniciada.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Forget Account</source>
        <translation>Olvidar cuenta</translation>
    </message>
    <message>
        <source>½ Pot</source>
        <translation>½ bote</translation>
    </message>
    <message>
        <source>¾ Pot</source>
        <translation>¾ bote</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Bote</translation>
    </message>
    <message>
        <source>Five in a row, all one suit. A-K-Q-J-10 is a Royal Flush.</source>
        <translation>Cinco seguidas, todas del mismo palo. A-K-Q-J-10 es escalera real.</translation>
    </message>
    <message>
        <source>Four cards of the same rank.</source>
        <translation>Cuatro cartas del mismo valor.</translation>
    </message>
    <message>
        <source>Three of one rank and two of another.</source>
        <translation>Tres de un valor y dos de otro.</translation>
    </message>
    <message>
        <source>Five cards of one suit.</source>
        <translation>Cinco cartas del mismo palo.</translation>
    </message>
    <message>
        <source>Five in a row. Ace can be high or low.</source>
        <translation>Cinco seguidas. El as puede ser alto o bajo.</translation>
    </message>
    <message>
        <source>Two different pairs.</source>
        <translation>Dos parejas distintas.</translation>
    </message>
    <message>
        <source>Two cards of the same rank.</source>
        <translation>Dos cartas del mismo valor.</translation>
    </message>
    <message>
        <source>Nothing else. The highest card plays.</source>
        <translation>Nada más. Cuenta la carta más alta.</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Win chips. Each player gets two private cards. Five shared cards come face up in the middle. Make the best five-card hand from any of the seven cards, or make everyone else fold.</source>
        <translation>Gana fichas. Cada jugador recibe dos cartas privadas. En el centro salen cinco cartas comunes boca arriba. Forma la mejor mano de cinco cartas con cualquiera de las siete, o haz que todos los demás se retiren.</translation>
    </message>
    <message>
        <source>A hand, step by step</source>
        <translation>Una mano, paso a paso</translation>
    </message>
    <message>
        <source>1. Two players post forced bets called blinds.</source>
        <translation>1. Dos jugadores ponen apuestas obligatorias llamadas ciegas.</translation>
    </message>
    <message>
        <source>2. Everyone gets two cards. First betting round (preflop).</source>
        <translation>2. Todos reciben dos cartas. Primera ronda de apuestas (preflop).</translation>
    </message>
    <message>
        <source>3. Three shared cards (the flop). Betting.</source>
        <translation>3. Tres cartas comunes (el flop). Apuestas.</translation>
    </message>
    <message>
        <source>4. One more shared card (the turn). Betting.</source>
        <translation>4. Una carta común más (el turn). Apuestas.</translation>
    </message>
    <message>
        <source>5. The last shared card (the river). Betting.</source>
        <translation>5. La última carta común (el river). Apuestas.</translation>
    </message>
    <message>
        <source>6. Showdown: the best hand wins the pot.</source>
        <translation>6. Showdown: la mejor mano gana el bote.</translation>
    </message>
    <message>
        <source>Your choices</source>
        <translation>Tus opciones</translation>
    </message>
    <message>
        <source>**Fold** gives up the hand. **Check** passes when nobody has bet. **Call** matches the bet. **Raise** makes the bet bigger. **All-in** puts in every chip you have.</source>
        <translation>**Retirarse** abandona la mano. **Pasar** cede el turno si nadie ha apostado. **Igualar** iguala la apuesta. **Subir** aumenta la apuesta. **All-in** pone todas tus fichas.</translation>
    </message>
    <message>
        <source>No limit: you may bet any amount from the minimum raise up to all your chips.</source>
        <translation>Sin límite: puedes apostar cualquier cantidad desde la subida mínima hasta todas tus fichas.</translation>
    </message>
    <message>
        <source>Hands, best to worst</source>
        <translation>Manos, de la mejor a la peor</translation>
    </message>
    <message>
        <source>Using the odds coach</source>
        <translation>Cómo usar el asesor de probabilidades</translation>
    </message>
    <message>
        <source>It shows your chance to win against random hands, and the pot odds: the share of the pot you must put in to call. If your chance is higher than the pot odds, calling pays off over time.</source>
        <translation>Muestra tu probabilidad de ganar contra manos al azar y las pot odds: la parte del bote que debes poner para igualar. Si tu probabilidad es mayor que las pot odds, igualar compensa a la larga.</translation>
    </message>
    <message>
        <source>Omaha</source>
        <translation>Omaha</translation>
    </message>
    <message>
        <source>Four private cards instead of two. Your hand must use exactly two of them with exactly three from the board, so four of a suit in your hand is not a flush and a board of four spades needs two spades in your hand.</source>
        <translation>Cuatro cartas privadas en lugar de dos. Tu mano debe usar exactamente dos de ellas con exactamente tres de la mesa; así que cuatro de un palo en tu mano no son color, y una mesa con cuatro picas necesita dos picas en tu mano.</translation>
    </message>
    <message>
        <source>Pot limit: a raise may be at most the size of the pot after your call. Hands run closer together, so big draws are worth more and one pair is worth less.</source>
        <translation>Límite del bote: una subida puede ser como máximo del tamaño del bote tras tu igualada. Las manos están más parejas, así que los grandes proyectos valen más y una pareja vale menos.</translation>
    </message>
    <message>
        <source>Short-Deck</source>
        <translation>Baraja corta</translation>
    </message>
    <message>
        <source>A 36-card deck: twos to fives are removed. Everyone posts an ante beside the blinds. A flush beats a full house, because with nine cards per suit a flush is rarer. The ace plays below the six, so A-6-7-8-9 is the lowest straight.</source>
        <translation>Una baraja de 36 cartas: se quitan del dos al cinco. Todos ponen un ante además de las ciegas. El color gana al full, porque con nueve cartas por palo el color es más raro. El as va por debajo del seis, así que A-6-7-8-9 es la escalera más baja.</translation>
    </message>
    <message>
        <source>Straights come easily and pairs are weaker: with four cards left of each rank, a set is common.</source>
        <translation>Las escaleras salen fácilmente y las parejas valen menos: con cuatro cartas de cada valor, el trío es habitual.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Fuera</translation>
    </message>
    <message>
        <source>WINNER</source>
        <translation>GANADOR</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Hand %1 · blinds %2/%3. You are dealt %4.</source>
        <translation>Mano %1 · ciegas %2/%3. Te reparten %4.</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Te retiras</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 se retira</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Pasas</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 pasa</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Igualas %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 iguala %2</translation>
    </message>
    <message>
        <source>You call all-in for %1</source>
        <translation>Igualas all-in por %1</translation>
    </message>
    <message>
        <source>%1 calls all-in for %2</source>
        <translation>%1 iguala all-in por %2</translation>
    </message>
    <message>
        <source>You raise to %1</source>
        <translation>Subes a %1</translation>
    </message>
    <message>
        <source>%1 raises to %2</source>
        <translation>%1 sube a %2</translation>
    </message>
    <message>
        <source>You go all-in to %1</source>
        <translation>Vas all-in a %1</translation>
    </message>
    <message>
        <source>%1 goes all-in to %2</source>
        <translation>%1 va all-in a %2</translation>
    </message>
    <message>
        <source>%1 Sit &amp; Go</source>
        <translation>%1 Sit &amp; Go</translation>
    </message>
    <message>
        <source>%1 · hosted by %2</source>
        <translation>%1 · organiza %2</translation>
    </message>
    <message>
        <source>%1 · in progress · a seat is free for a player who left · host %2</source>
        <translation>%1 · en curso · hay un asiento libre para un jugador que se fue · anfitrión %2</translation>
    </message>
    <message>
        <source>%1 · in progress · host %2</source>
        <translation>%1 · en curso · anfitrión %2</translation>
    </message>
    <message>
        <source>A bot takes your seat and the others keep playing.</source>
        <translation>Un bot ocupa tu asiento y los demás siguen jugando.</translation>
    </message>
    <message>
        <source>A computer player keeps your seat for a while. You are put back in it when the table is found.</source>
        <translation>Un jugador del ordenador guarda tu asiento un rato. Vuelves a él cuando se encuentre la mesa.</translation>
    </message>
    <message>
        <source>Across from you</source>
        <translation>Frente a ti</translation>
    </message>
    <message>
        <source>Add computer</source>
        <translation>Añadir ordenador</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>At the table (%1 of %2)</source>
        <translation>En la mesa (%1 de %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Back to Tables</source>
        <translation>Volver a las mesas</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>Jugador del ordenador</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Different version</source>
        <translation>Versión distinta</translation>
    </message>
    <message>
        <source>Empty seats get computer players when you start.</source>
        <translation>Al empezar, el ordenador ocupa los asientos vacíos.</translation>
    </message>
    <message>
        <source>Find the table again</source>
        <translation>Buscar la mesa otra vez</translation>
    </message>
    <message>
        <source>Full match · to Ace</source>
        <translation>Partida completa · hasta el as</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrión</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Abrir una mesa</translation>
    </message>
    <message>
        <source>If the game is still going, a bot is playing your seat. Find the table again and tap Rejoin to take it back.</source>
        <translation>Si la partida sigue, un bot juega en tu asiento. Busca la mesa otra vez y toca Volver para recuperarlo.</translation>
    </message>
    <message>
        <source>Join a Table</source>
        <translation>Unirse a una mesa</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Unido</translation>
    </message>
    <message>
        <source>Look for tables nearby</source>
        <translation>Buscar mesas cercanas</translation>
    </message>
    <message>
        <source>Looking for tables…</source>
        <translation>Buscando mesas…</translation>
    </message>
    <message>
        <source>No timer. The game starts when you press Start.</source>
        <translation>Sin temporizador. La partida empieza cuando pulses Empezar.</translation>
    </message>
    <message>
        <source>Open seat</source>
        <translation>Asiento libre</translation>
    </message>
    <message>
        <source>Open tables nearby show up here. Both devices need to be on the same network.</source>
        <translation>Las mesas abiertas cercanas aparecen aquí. Ambos dispositivos deben estar en la misma red.</translation>
    </message>
    <message>
        <source>Opponent · to your left</source>
        <translation>Rival · a tu izquierda</translation>
    </message>
    <message>
        <source>Opponent · to your right</source>
        <translation>Rival · a tu derecha</translation>
    </message>
    <message>
        <source>People nearby see this table under Tables nearby in the Card Room, on the same network. Empty seats go to computer players when you start, and people who arrive later can sit in for one, or watch.</source>
        <translation>La gente cercana ve esta mesa en Mesas cercanas de la Sala de cartas, en la misma red. Al empezar, el ordenador ocupa los asientos vacíos, y quien llegue después puede ocupar uno o mirar.</translation>
    </message>
    <message>
        <source>People nearby see your table under Tables nearby in the Poker Room. Start when you like, or let the timer fill the empty seats with bots. People who arrive later can still sit in for a bot, or watch.</source>
        <translation>La gente cercana ve tu mesa en Mesas cercanas de la sala de póquer. Empieza cuando quieras, o deja que el temporizador llene los asientos vacíos con bots. Quien llegue después aún puede ocupar el sitio de un bot, o mirar.</translation>
    </message>
    <message>
        <source>Quick match · to 6</source>
        <translation>Partida rápida · hasta 6</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Same network. Join, sit in for a computer player, or watch.</source>
        <translation>Misma red. Únete, sustituye a un jugador del ordenador o mira.</translation>
    </message>
    <message>
        <source>Sit in</source>
        <translation>Sentarse</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Empezar partida</translation>
    </message>
    <message>
        <source>Start with Bots</source>
        <translation>Empezar con bots</translation>
    </message>
    <message>
        <source>Starts by itself in %1. Empty seats are filled with bots.</source>
        <translation>Empieza sola en %1. Los asientos vacíos se llenan con bots.</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Dejar de buscar</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Nombre de la mesa</translation>
    </message>
    <message>
        <source>Tables nearby</source>
        <translation>Mesas cercanas</translation>
    </message>
    <message>
        <source>The connection was lost. Looking for the table…</source>
        <translation>Se perdió la conexión. Buscando la mesa…</translation>
    </message>
    <message>
        <source>To your left</source>
        <translation>A tu izquierda</translation>
    </message>
    <message>
        <source>To your right</source>
        <translation>A tu derecha</translation>
    </message>
    <message>
        <source>Update Zanvik Cards on both devices.</source>
        <translation>Actualiza Zanvik Cards en ambos dispositivos.</translation>
    </message>
    <message>
        <source>Waiting for a friend…</source>
        <translation>Esperando a un amigo…</translation>
    </message>
    <message>
        <source>Waiting for the host. The game starts by itself in %1.</source>
        <translation>Esperando al anfitrión. La partida empieza sola en %1.</translation>
    </message>
    <message>
        <source>You (host)</source>
        <translation>Tú (anfitrión)</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your partner</source>
        <translation>Tu compañero</translation>
    </message>
    <message>
        <source>bot joins when the timer ends</source>
        <translation>entra un bot al acabar el temporizador</translation>
    </message>
    <message>
        <source>The table did not come back.</source>
        <translation>La mesa no volvió.</translation>
    </message>
    <message>
        <source>Waiting for the host to start…</source>
        <translation>Esperando a que el anfitrión empiece…</translation>
    </message>
    <message>
        <source>Remove Bot</source>
        <translation>Quitar bot</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <source>Invite friends to a table. They get an invitation through your online account and join from anywhere.</source>
        <translation>Invita a tus amigos a una mesa. Recibirán una invitación a través de tu cuenta en línea y podrán unirse desde cualquier lugar.</translation>
    </message>
    <message>
        <source>Loading your friends…</source>
        <translation>Cargando tus amigos…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to see your friends.</source>
        <translation>Inicia sesión en tu cuenta en línea en Ajustes para ver a tus amigos.</translation>
    </message>
    <message>
        <source>Set up your online account in Settings to see your friends.</source>
        <translation>Configura tu cuenta en línea en Ajustes para ver a tus amigos.</translation>
    </message>
    <message>
        <source>Signing in to your online account failed. Check it in Settings, or pick friends in the matchmaker below.</source>
        <translation>No se pudo iniciar sesión en tu cuenta en línea. Revísala en Ajustes o elige amigos en el emparejador de abajo.</translation>
    </message>
    <message>
        <source>You have no online friends yet. Add some to the contacts of your online account, or choose below.</source>
        <translation>Aún no tienes amigos en línea. Añade algunos a los contactos de tu cuenta en línea o elige abajo.</translation>
    </message>
    <message>
        <source>Pick friends in the matchmaker instead</source>
        <translation>Elegir amigos en el emparejador</translation>
    </message>
    <message>
        <source>Invite %1 and start a table</source>
        <translation>Invitar a %1 y abrir una mesa</translation>
    </message>
    <message>
        <source>Invite online friends instead</source>
        <translation>Invitar a amigos en línea</translation>
    </message>
    <message>
        <source>Start by itself after</source>
        <translation>Empezar sola tras</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>Your online friends are connected. Add bots for empty seats and press Start when you like.</source>
        <translation>Tus amigos en línea están conectados. Añade bots para los asientos vacíos y pulsa Empezar cuando quieras.</translation>
    </message>
    <message>
        <source>Room service</source>
        <translation>Servicio de salas</translation>
    </message>
    <message>
        <source>Found by your server</source>
        <translation>Lo indica tu servidor</translation>
    </message>
    <message>
        <source>Your server offers no room service, so tables can be joined but not hosted from this account.</source>
        <translation>Tu servidor no ofrece servicio de salas, así que con esta cuenta puedes unirte a mesas, pero no organizarlas.</translation>
    </message>
    <message>
        <source>That is not a room service. It looks like conference.example.org.</source>
        <translation>Eso no es un servicio de salas. Tiene la forma conference.example.org.</translation>
    </message>
    <message>
        <source>Tables are hosted on your server's room service; name another one only if it is not found.</source>
        <translation>Las mesas se abren en el servicio de salas de tu servidor; indica otro solo si no se encuentra.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered: their server could not be reached.</source>
        <translation>No se pudo entregar la invitación a %1: no se pudo contactar con su servidor.</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered.</source>
        <translation>No se pudo entregar la invitación a %1.</translation>
    </message>
    <message>
        <source>%1 did not answer your invitation in time, so it was withdrawn.</source>
        <translation>%1 no respondió a tiempo a tu invitación, así que se retiró.</translation>
    </message>
    <message>
        <source>%1 declined your invitation.</source>
        <translation>%1 rechazó tu invitación.</translation>
    </message>
    <message>
        <source>This saved game could not be read. It was kept aside.</source>
        <translation>No se pudo leer esta partida guardada. Se ha guardado aparte.</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation>%1 de tréboles</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation>%1 de diamantes</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation>%1 de corazones</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <translation>%1 de picas</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Mazo</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Descarte</translation>
    </message>
    <message>
        <source>Foundation %1</source>
        <translation>Fundación %1</translation>
    </message>
    <message>
        <source>Free cell %1</source>
        <translation>Celda libre %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Finished suits</source>
        <translation>Palos terminados</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, sin cartas</translation>
    </message>
    <message>
        <source>%1, %2, %3 on top</source>
        <translation>%1, %2, arriba %3</translation>
    </message>
    <message>
        <source>%1 cannot be moved</source>
        <translation>%1 no se puede mover</translation>
    </message>
    <message>
        <source>%1 cannot go there</source>
        <translation>%1 no puede ir ahí</translation>
    </message>
    <message>
        <source>No move for %1</source>
        <translation>No hay jugada para %1</translation>
    </message>
    <message>
        <source>Picked up %1</source>
        <translation>En la mano: %1</translation>
    </message>
    <message>
        <source>Put back %1</source>
        <translation>Devuelta a su sitio: %1</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>Movimiento: %1 a %2</translation>
    </message>
    <message>
        <source>Drew %1</source>
        <translation>Nueva carta: %1</translation>
    </message>
    <message>
        <source>The stock is empty</source>
        <translation>El mazo está vacío</translation>
    </message>
    <message>
        <source>The waste is turned back over</source>
        <translation>El descarte se ha vuelto a girar</translation>
    </message>
    <message>
        <source>Dealt a new row</source>
        <translation>Fila nueva repartida</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Movimiento deshecho</translation>
    </message>
    <message>
        <source>Cards on the table</source>
        <translation>Cartas en la mesa</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · D: draw · U: undo · H: hint · N: new game</source>
        <translation>Flechas: mover · Espacio: coger o dejar (dos veces: jugar) · Esc: devolver · D: robar · U: deshacer · H: pista · N: nueva partida</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · U: undo · H: hint · N: new game</source>
        <translation>Flechas: mover · Espacio: coger o dejar (dos veces: jugar) · Esc: devolver · U: deshacer · H: pista · N: nueva partida</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <comment>1 card</comment>
        <translation>
            <numerusform>%n carta</numerusform>
            <numerusform>%n cartas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Picked up %1 and %n cards on it</source>
        <comment>Picked up %1 and 1 card on it</comment>
        <translation>
            <numerusform>En la mano: %1 y %n carta encima</numerusform>
            <numerusform>En la mano: %1 y %n cartas encima</numerusform>
        </translation>
    </message>
    <message>
        <source>Small joker</source>
        <translation>Comodín pequeño</translation>
    </message>
    <message>
        <source>Big joker</source>
        <translation>Comodín grande</translation>
    </message>
    <message>
        <source>%1's hand</source>
        <translation>Mano de %1</translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>No se puede jugar</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Those cards are not in your hand.</source>
        <translation>Esas cartas no están en tu mano.</translation>
    </message>
    <message>
        <source>A lead must be one suit. All trumps count as one suit.</source>
        <translation>La salida debe ser de un solo palo. Todos los triunfos cuentan como un solo palo.</translation>
    </message>
    <message>
        <source>Follow the suit led, and match pairs or a tractor if you can.</source>
        <translation>Sigue el palo de salida y responde con parejas o un tractor si puedes.</translation>
    </message>
    <message>
        <source>Pick the cards to play.</source>
        <translation>Elige las cartas que vas a jugar.</translation>
    </message>
    <message>
        <source>You declared %1</source>
        <translation>Declaraste %1</translation>
    </message>
    <message>
        <source>%1 declared %2</source>
        <translation>%1 declaró %2</translation>
    </message>
    <message>
        <source>You doubled %1</source>
        <translation>Declaraste %1 con pareja</translation>
    </message>
    <message>
        <source>%1 doubled %2</source>
        <translation>%1 declaró %2 con pareja</translation>
    </message>
    <message>
        <source>You declared no trump</source>
        <translation>Declaraste sin triunfo</translation>
    </message>
    <message>
        <source>%1 declared no trump</source>
        <translation>%1 declaró sin triunfo</translation>
    </message>
    <message>
        <source>%1 is trump · You are the banker</source>
        <translation>%1 es triunfo · eres el banquero</translation>
    </message>
    <message>
        <source>%1 is trump · %2 is the banker</source>
        <translation>%1 es triunfo · %2 es el banquero</translation>
    </message>
    <message>
        <source>No trump · You are the banker</source>
        <translation>Sin triunfo · eres el banquero</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker and choose the trump suit.</source>
        <translation>Nadie declaró. Tú eres el banquero y eliges el palo de triunfo.</translation>
    </message>
    <message>
        <source>No trump · %1 is the banker</source>
        <translation>Sin triunfo · %1 es el banquero</translation>
    </message>
    <message>
        <source>Your throw failed</source>
        <translation>Tu lanzamiento falló</translation>
    </message>
    <message>
        <source>%1's throw failed</source>
        <translation>El lanzamiento de %1 falló</translation>
    </message>
    <message>
        <source>Time's up · bottom buried for you</source>
        <translation>Se acabó el tiempo · se enterró el fondo por ti</translation>
    </message>
    <message>
        <source>Time's up · trump chosen for you</source>
        <translation>Se acabó el tiempo · se eligió el triunfo por ti</translation>
    </message>
    <message>
        <source>Deal %1 · levels %2 – %3</source>
        <translation>Reparto %1 · niveles %2 – %3</translation>
    </message>
    <message>
        <source>You &amp; %1</source>
        <translation>Tú y %1</translation>
    </message>
    <message>
        <source>%1  (%2 from the bottom)</source>
        <translation>%1  (%2 del fondo)</translation>
    </message>
    <message>
        <source>%1 (you) · %2 (them)</source>
        <translation>%1 (tu equipo) · %2 (rivales)</translation>
    </message>
    <message>
        <source>%1 declared by %2</source>
        <translation>%1 declarado por %2</translation>
    </message>
    <message>
        <source>No trump, declared by %1</source>
        <translation>Sin triunfo, declarado por %1</translation>
    </message>
    <message>
        <source>you</source>
        <translation>ti</translation>
    </message>
    <message>
        <source>%1 declared. %2. Nothing beats it.</source>
        <translation>%1 declaró. %2. Nada lo supera.</translation>
    </message>
    <message>
        <source>%1 declared. %2. Only a higher pair can overturn it.</source>
        <translation>%1 declaró. %2. Solo una pareja más alta puede superarlo.</translation>
    </message>
    <message>
        <source>%1 declared. %2. You can overturn it.</source>
        <translation>%1 declaró. %2. Puedes superarlo.</translation>
    </message>
    <message>
        <source>%1 is burying the bottom…</source>
        <translation>%1 está enterrando el fondo…</translation>
    </message>
    <message>
        <source>%1 is choosing the trump suit…</source>
        <translation>%1 está eligiendo el palo de triunfo…</translation>
    </message>
    <message>
        <source>%1 is trump</source>
        <translation>%1 es triunfo</translation>
    </message>
    <message>
        <source>%1 takes it</source>
        <translation>%1 se lleva la baza</translation>
    </message>
    <message>
        <source>%1, declared by you. Others can overturn it with a pair.</source>
        <translation>%1, declarado por ti. Los demás pueden superarlo con una pareja.</translation>
    </message>
    <message>
        <source>Attackers' points</source>
        <translation>Puntos de los atacantes</translation>
    </message>
    <message>
        <source>BANKER</source>
        <translation>BANQUERO</translation>
    </message>
    <message>
        <source>Banker side</source>
        <translation>Bando del banquero</translation>
    </message>
    <message>
        <source>Banker: %1</source>
        <translation>Banquero: %1</translation>
    </message>
    <message>
        <source>Banker: you</source>
        <translation>Banquero: tú</translation>
    </message>
    <message>
        <source>Bury %1/%2</source>
        <translation>Enterrar %1/%2</translation>
    </message>
    <message>
        <source>Deal over</source>
        <translation>Reparto terminado</translation>
    </message>
    <message>
        <source>Dealing… %1/100</source>
        <translation>Repartiendo… %1/100</translation>
    </message>
    <message>
        <source>Declare</source>
        <translation>Declarar</translation>
    </message>
    <message>
        <source>Declare with a pair</source>
        <translation>Declarar con pareja</translation>
    </message>
    <message>
        <source>Last chance to declare</source>
        <translation>Última oportunidad para declarar</translation>
    </message>
    <message>
        <source>Last chance to declare · %1s</source>
        <translation>Última oportunidad para declarar · %1 s</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown.</source>
        <translation>Última baza: se muestran las cartas de todos.</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown. All of yours go.</source>
        <translation>Última baza: se muestran las cartas de todos. Juegas todas las tuyas.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Levels now</source>
        <translation>Niveles ahora</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Next Deal</source>
        <translation>Nuevo reparto</translation>
    </message>
    <message>
        <source>Next banker</source>
        <translation>Siguiente banquero</translation>
    </message>
    <message>
        <source>No trump</source>
        <translation>Sin triunfo</translation>
    </message>
    <message>
        <source>No trump suit</source>
        <translation>Sin palo de triunfo</translation>
    </message>
    <message>
        <source>No trump yet</source>
        <translation>Aún sin triunfo</translation>
    </message>
    <message>
        <source>No trump, big jokers</source>
        <translation>Sin triunfo, comodines grandes</translation>
    </message>
    <message>
        <source>No trump, small jokers</source>
        <translation>Sin triunfo, comodines pequeños</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker: pick the trump suit.</source>
        <translation>Nadie declaró. Eres el banquero: elige el palo de triunfo.</translation>
    </message>
    <message>
        <source>Nobody has declared yet. Anyone holding a %1 may name the trump suit.</source>
        <translation>Nadie ha declarado todavía. Quien tenga un %1 puede elegir el palo de triunfo.</translation>
    </message>
    <message>
        <source>Overturn</source>
        <translation>Superar</translation>
    </message>
    <message>
        <source>Overturn with a pair</source>
        <translation>Superar con pareja</translation>
    </message>
    <message>
        <source>Shengji · to 6</source>
        <translation>Shengji · hasta 6</translation>
    </message>
    <message>
        <source>Shengji · to Ace</source>
        <translation>Shengji · hasta el as</translation>
    </message>
    <message>
        <source>Their team wins the deal</source>
        <translation>El equipo rival gana el reparto</translation>
    </message>
    <message>
        <source>They win the match</source>
        <translation>Los rivales ganan la partida</translation>
    </message>
    <message>
        <source>Trump %1</source>
        <translation>Triunfo %1</translation>
    </message>
    <message>
        <source>You hold a %1: declare it to name the trump suit.</source>
        <translation>Tienes un %1: decláralo para elegir el palo de triunfo.</translation>
    </message>
    <message>
        <source>You take it</source>
        <translation>Te llevas la baza</translation>
    </message>
    <message>
        <source>You took the bottom. Put 8 cards back (tap to pick).</source>
        <translation>Tomaste el fondo. Devuelve 8 cartas (toca para elegirlas).</translation>
    </message>
    <message>
        <source>You win the match!</source>
        <translation>¡Ganáis la partida!</translation>
    </message>
    <message>
        <source>Your lead: a single, pair, tractor, or a throw of top cards</source>
        <translation>Tu salida: una carta, una pareja, un tractor o un lanzamiento de cartas maestras</translation>
    </message>
    <message>
        <source>Your progress in the match will be lost.</source>
        <translation>Se perderá tu progreso en la partida.</translation>
    </message>
    <message>
        <source>Your team wins the deal</source>
        <translation>Tu equipo gana el reparto</translation>
    </message>
    <message>
        <source>held on</source>
        <translation>resistió</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>was broken</source>
        <translation>cayó</translation>
    </message>
    <message>
        <source>Leave this match?</source>
        <translation>¿Salir de esta partida?</translation>
    </message>
    <message>
        <source>Watch replay</source>
        <translation>Ver la repetición</translation>
    </message>
    <message>
        <source>Leave Match</source>
        <translation>Salir de la partida</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sugerir</translation>
    </message>
    <message>
        <source>Choose the trump suit</source>
        <translation>Elige el palo de triunfo</translation>
    </message>
    <message>
        <source>Nobody declared. As banker you decide.</source>
        <translation>Nadie declaró. Como banquero, decides tú.</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Tréboles</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamantes</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Corazones</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Front row</source>
        <translation>Fila delantera</translation>
    </message>
    <message>
        <source>Middle row</source>
        <translation>Fila central</translation>
    </message>
    <message>
        <source>Back row</source>
        <translation>Fila trasera</translation>
    </message>
    <message>
        <source>FRONT</source>
        <translation>DELANTERA</translation>
    </message>
    <message>
        <source>MIDDLE</source>
        <translation>CENTRAL</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TRASERA</translation>
    </message>
    <message>
        <source>Foul</source>
        <translation>Falta</translation>
    </message>
    <message numerus="yes">
        <source>%n empty places</source>
        <comment>1 empty place</comment>
        <translation>
            <numerusform>%n hueco libre</numerusform>
            <numerusform>%n huecos libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick cards first, then tap a row.</source>
        <translation>Elige primero las cartas y luego toca una fila.</translation>
    </message>
    <message>
        <source>Set all thirteen cards: 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>Coloca las trece cartas: 3 delante, 5 en medio, 5 detrás.</translation>
    </message>
    <message>
        <source>Time&apos;s up · set for you</source>
        <translation>Se acabó el tiempo · colocadas por ti</translation>
    </message>
    <message>
        <source>Home run!</source>
        <translation>¡Home run!</translation>
    </message>
    <message>
        <source>Home run! +%1</source>
        <translation>¡Home run! +%1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>These rows are a foul (倒水): the back must beat the middle and the middle the front.</source>
        <translation>Estas filas son una falta (倒水): la trasera debe superar a la central y la central a la delantera.</translation>
    </message>
    <message>
        <source>Special hand: %1 · %2. It wins by itself; confirm when ready.</source>
        <translation>Mano especial: %1 · %2. Gana por sí sola; confirma cuando quieras.</translation>
    </message>
    <message>
        <source>Hand %1 · you %2</source>
        <translation>Mano %1 · tú %2</translation>
    </message>
    <message>
        <source>Placing…</source>
        <translation>Colocando…</translation>
    </message>
    <message>
        <source>Royalties %1</source>
        <translation>Royalties %1</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
    <message>
        <source>Waiting for the others to set…</source>
        <translation>Esperando a que los demás coloquen…</translation>
    </message>
    <message>
        <source>Tap cards, then a row. 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>Toca cartas y luego una fila. 3 delante, 5 en medio, 5 detrás.</translation>
    </message>
    <message>
        <source>You lose the round</source>
        <translation>Pierdes la ronda</translation>
    </message>
    <message>
        <source>Even round</source>
        <translation>Ronda empatada</translation>
    </message>
    <message>
        <source>Hand over</source>
        <translation>Mano terminada</translation>
    </message>
    <message>
        <source>Autopilot is placing for you…</source>
        <translation>El piloto automático coloca por ti…</translation>
    </message>
    <message>
        <source>%1 is placing…</source>
        <translation>%1 está colocando…</translation>
    </message>
    <message>
        <source>Fantasyland: set thirteen of your fourteen cards and throw one away.</source>
        <translation>Fantasyland: coloca trece de tus catorce cartas y descarta una.</translation>
    </message>
    <message>
        <source>Place the remaining cards.</source>
        <translation>Coloca las cartas que quedan.</translation>
    </message>
    <message>
        <source>Place two cards and throw one away.</source>
        <translation>Coloca dos cartas y descarta una.</translation>
    </message>
    <message>
        <source>Place all five cards.</source>
        <translation>Coloca las cinco cartas.</translation>
    </message>
    <message>
        <source>Throw away</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Three Straights</source>
        <translation>Tres escaleras</translation>
    </message>
    <message>
        <source>Three Flushes</source>
        <translation>Tres colores</translation>
    </message>
    <message>
        <source>Six Pairs</source>
        <translation>Seis parejas</translation>
    </message>
    <message>
        <source>Five Pairs and a Set</source>
        <translation>Cinco parejas y un trío</translation>
    </message>
    <message>
        <source>Four Sets</source>
        <translation>Cuatro tríos</translation>
    </message>
    <message>
        <source>One Colour</source>
        <translation>Un solo color</translation>
    </message>
    <message>
        <source>All Small</source>
        <translation>Todas bajas</translation>
    </message>
    <message>
        <source>All Big</source>
        <translation>Todas altas</translation>
    </message>
    <message>
        <source>Twelve Royals</source>
        <translation>Doce figuras</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragón</translation>
    </message>
    <message>
        <source>Three Straight Flushes</source>
        <translation>Tres escaleras de color</translation>
    </message>
    <message>
        <source>Royal Dragon</source>
        <translation>Dragón real</translation>
    </message>
    <message>
        <source>You win the hand</source>
        <translation>Ganas la mano</translation>
    </message>
    <message>
        <source>Even hand</source>
        <translation>Mano empatada</translation>
    </message>
    <message>
        <source>You lose the hand</source>
        <translation>Pierdes la mano</translation>
    </message>
    <message>
        <source>Next Hand</source>
        <translation>Siguiente mano</translation>
    </message>
    <message>
        <source>Zanvik Cards · Hand %1 · %2 · blinds %3/%4</source>
        <translation>Zanvik Cards · Mano %1 · %2 · ciegas %3/%4</translation>
    </message>
    <message>
        <source>My cards: %1</source>
        <translation>Mis cartas: %1</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>Mesa: %1</translation>
    </message>
    <message>
        <source>I won %1 (pot %2)</source>
        <translation>Gané %1 (bote %2)</translation>
    </message>
    <message>
        <source>I lost %1</source>
        <translation>Perdí %1</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>The replay could not be deleted.</source>
        <translation>No se pudo eliminar la repetición.</translation>
    </message>
    <message>
        <source>Hand History</source>
        <translation>Historial de manos</translation>
    </message>
    <message>
        <source>Hands</source>
        <comment>the tab of recorded hands</comment>
        <translation>Manos</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Show starred hands only</source>
        <translation>Mostrar solo las manos destacadas</translation>
    </message>
    <message>
        <source>The hands you play are kept here. Tap one to replay it.</source>
        <translation>Aquí se guardan las manos que juegas. Toca una para volver a verla.</translation>
    </message>
    <message>
        <source>No starred hands yet. Open a hand and tap the star.</source>
        <translation>Aún no hay manos destacadas. Abre una mano y toca la estrella.</translation>
    </message>
    <message>
        <source>Hand %1 · %2/%3 · %4</source>
        <translation>Mano %1 · %2/%3 · %4</translation>
    </message>
    <message>
        <source>−%1</source>
        <translation>−%1</translation>
    </message>
    <message>
        <source>pot %1</source>
        <translation>bote %1</translation>
    </message>
    <message>
        <source>Remove star</source>
        <translation>Quitar estrella</translation>
    </message>
    <message>
        <source>Star This Hand</source>
        <translation>Destacar esta mano</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Primer paso</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>Play replay</source>
        <translation>Reproducir la repetición</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Pausar la repetición</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Último paso</translation>
    </message>
    <message>
        <source>This hand is no longer saved.</source>
        <translation>Esta mano ya no está guardada.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save to File…</source>
        <translation>Guardar en un archivo…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message numerus="yes">
        <source>%n saved games. Watch them again.</source>
        <comment>1 saved game. Watch it again.</comment>
        <translation>
            <numerusform>%n partida guardada. Vuelve a verla.</numerusform>
            <numerusform>%n partidas guardadas. Vuelve a verlas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved Hold&apos;em hands. Replay them.</source>
        <comment>1 saved Hold&apos;em hand. Replay it.</comment>
        <translation>
            <numerusform>%n mano de Hold&apos;em guardada. Vuelve a verla.</numerusform>
            <numerusform>%n manos de Hold&apos;em guardadas. Vuelve a verlas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 chips</source>
        <comment>%1 chip</comment>
        <translation>
            <numerusform>%1 ficha</numerusform>
            <numerusform>%1 fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hands saved</source>
        <comment>%1 of 1 hand saved</comment>
        <translation>
            <numerusform>%1 de %n mano guardada</numerusform>
            <numerusform>%1 de %n manos guardadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n games saved</source>
        <comment>%1 of 1 game saved</comment>
        <translation>
            <numerusform>%1 de %n partida guardada</numerusform>
            <numerusform>%1 de %n partidas guardadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <comment>1 seat</comment>
        <translation>
            <numerusform>%n asiento</numerusform>
            <numerusform>%n asientos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Refill %1 chips</source>
        <comment>Refill %1 chip</comment>
        <translation>
            <numerusform>Recargar %1 ficha</numerusform>
            <numerusform>Recargar %1 fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick up to %n friends. They get your invitation when you press Play.</source>
        <comment>Pick up to 1 friend. They get your invitation when you press Play.</comment>
        <translation>
            <numerusform>Elige hasta %n amigo. Recibirá tu invitación cuando pulses Jugar.</numerusform>
            <numerusform>Elige hasta %n amigos. Recibirán tu invitación cuando pulses Jugar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tap the row for the %n selected cards.</source>
        <comment>Tap the row for the 1 selected card.</comment>
        <translation>
            <numerusform>Toca la fila para la %n carta elegida.</numerusform>
            <numerusform>Toca la fila para las %n cartas elegidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shots</source>
        <comment>1 shot</comment>
        <translation>
            <numerusform>%n disparo</numerusform>
            <numerusform>%n disparos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n more fit in the %1.</source>
        <comment>Only 1 more fit in the %1.</comment>
        <translation>
            <numerusform>%1: solo cabe %n más.</numerusform>
            <numerusform>%1: solo caben %n más.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <comment>1 card left</comment>
        <translation>
            <numerusform>queda %n carta</numerusform>
            <numerusform>quedan %n cartas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bombs ×%1</source>
        <comment>1 bomb ×%1</comment>
        <translation>
            <numerusform>%n bomba ×%1</numerusform>
            <numerusform>%n bombas ×%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n bombs)</source>
        <comment>(1 bomb)</comment>
        <translation>
            <numerusform>(%n bomba)</numerusform>
            <numerusform>(%n bombas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards to match the lead.</source>
        <comment>Play 1 card to match the lead.</comment>
        <translation>
            <numerusform>Juega %n carta para igualar la salida.</numerusform>
            <numerusform>Juega %n cartas para igualar la salida.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You threw %n cards</source>
        <comment>You threw 1 card</comment>
        <translation>
            <numerusform>Lanzaste %n carta</numerusform>
            <numerusform>Lanzaste %n cartas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 threw %n cards</source>
        <comment>%1 threw 1 card</comment>
        <translation>
            <numerusform>%1 lanzó %n carta</numerusform>
            <numerusform>%1 lanzó %n cartas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick exactly %n cards to put in the bottom (%1 picked).</source>
        <comment>Pick exactly 1 card to put in the bottom (%1 picked).</comment>
        <translation>
            <numerusform>Elige exactamente %n carta para el fondo (%1 elegidas).</numerusform>
            <numerusform>Elige exactamente %n cartas para el fondo (%1 elegidas).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards. Follow the suit led if you can.</source>
        <comment>Play 1 card. Follow the suit led if you can.</comment>
        <translation>
            <numerusform>Juega %n carta. Sigue el palo de salida si puedes.</numerusform>
            <numerusform>Juega %n cartas. Sigue el palo de salida si puedes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n levels</source>
        <comment>+1 level</comment>
        <translation>
            <numerusform>+%n nivel</numerusform>
            <numerusform>+%n niveles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points: doubled by the last trick.</source>
        <comment>The bottom was worth 1 point: doubled by the last trick.</comment>
        <translation>
            <numerusform>El fondo valía %n punto: duplicado por la última baza.</numerusform>
            <numerusform>El fondo valía %n puntos: duplicados por la última baza.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points, multiplied by %1 by the last trick.</source>
        <comment>The bottom was worth 1 point, multiplied by %1 by the last trick.</comment>
        <translation>
            <numerusform>El fondo valía %n punto, multiplicado por %1 por la última baza.</numerusform>
            <numerusform>El fondo valía %n puntos, multiplicados por %1 por la última baza.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 buried the bottom (%n points)</source>
        <comment>%1 buried the bottom (1 point)</comment>
        <translation>
            <numerusform>%1 enterró el fondo (%n punto)</numerusform>
            <numerusform>%1 enterró el fondo (%n puntos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <comment>1 hour ago</comment>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days ago</source>
        <comment>%1 day ago</comment>
        <translation>
            <numerusform>hace %1 día</numerusform>
            <numerusform>hace %1 días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won %n chips. Deal again?</source>
        <comment>You won 1 chip. Deal again?</comment>
        <translation>
            <numerusform>Has ganado %n ficha. ¿Otra mano?</numerusform>
            <numerusform>Has ganado %n fichas. ¿Otra mano?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n chips. Deal again?</source>
        <comment>You lost 1 chip. Deal again?</comment>
        <translation>
            <numerusform>Has perdido %n ficha. ¿Otra mano?</numerusform>
            <numerusform>Has perdido %n fichas. ¿Otra mano?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards in the shoe</source>
        <comment>1 card in the shoe</comment>
        <translation>
            <numerusform>%n carta en el zapato</numerusform>
            <numerusform>%n cartas en el zapato</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n players</source>
        <comment>%1 · 1 player</comment>
        <translation>
            <numerusform>%1 · %n jugador</numerusform>
            <numerusform>%1 · %n jugadores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cash Table · %n seats</source>
        <comment>Cash Table · 1 seat</comment>
        <translation>
            <numerusform>Mesa de cash · %n asiento</numerusform>
            <numerusform>Mesa de cash · %n asientos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Cash · %n seats</source>
        <comment>%1 Cash · 1 seat</comment>
        <translation>
            <numerusform>%1 cash · %n asiento</numerusform>
            <numerusform>%1 cash · %n asientos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of %n players.</source>
        <comment>Out of 1 player.</comment>
        <translation>
            <numerusform>De %n jugador.</numerusform>
            <numerusform>De %n jugadores.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of %n players</source>
        <comment>Out of 1 player</comment>
        <translation>
            <numerusform>De %n jugador</numerusform>
            <numerusform>De %n jugadores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watching</source>
        <comment>1 watching</comment>
        <translation>
            <numerusform>%n espectador</numerusform>
            <numerusform>%n espectadores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use a time bank: %1 more seconds, %n left</source>
        <comment>Use a time bank: %1 more seconds, 1 left</comment>
        <translation>
            <numerusform>Usar un banco de tiempo: %1 segundos más, queda %n</numerusform>
            <numerusform>Usar un banco de tiempo: %1 segundos más, quedan %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row</source>
        <comment>1 day in a row</comment>
        <translation>
            <numerusform>%n día seguido</numerusform>
            <numerusform>%n días seguidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <comment>1-day streak</comment>
        <translation>
            <numerusform>Racha de %n día</numerusform>
            <numerusform>Racha de %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 of %n seats · host %3</source>
        <comment>%1 · %2 of 1 seat · host %3</comment>
        <translation>
            <numerusform>%1 · %2 de %n asiento · anfitrión %3</numerusform>
            <numerusform>%1 · %2 de %n asientos · anfitrión %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · in progress · %n computer players could be replaced · host %2</source>
        <comment>%1 · in progress · 1 computer player could be replaced · host %2</comment>
        <translation>
            <numerusform>%1 · en curso · %n jugador del ordenador se puede reemplazar · anfitrión %2</numerusform>
            <numerusform>%1 · en curso · %n jugadores del ordenador se pueden reemplazar · anfitrión %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n seats · hosted by %2</source>
        <comment>%1 · 1 seat · hosted by %2</comment>
        <translation>
            <numerusform>%1 · %n asiento · organiza %2</numerusform>
            <numerusform>%1 · %n asientos · organiza %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They rise every %n hands.</source>
        <comment>They rise every hand.</comment>
        <translation>
            <numerusform>Suben cada %n mano.</numerusform>
            <numerusform>Suben cada %n manos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hands they go to %1 / %2.</source>
        <comment>In 1 hand they go to %1 / %2.</comment>
        <translation>
            <numerusform>En %n mano pasan a %1 / %2.</numerusform>
            <numerusform>En %n manos pasan a %1 / %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay as they are now.</source>
        <translation>Ya se quedan como están.</translation>
    </message>
    <message>
        <source>Next hand they go to %1 / %2.</source>
        <translation>En la próxima mano pasan a %1 / %2.</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>NIV</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the online table</comment>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the replay</comment>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>how many were won, a statistic</comment>
        <translation>Ganadas</translation>
    </message>
</context>
</TS>
