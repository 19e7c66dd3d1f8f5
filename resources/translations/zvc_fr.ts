<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ZanvikCards</name>
    <message>
        <source>Single %1</source>
        <translation>Carte seule %1</translation>
    </message>
    <message>
        <source>Pair of %1s</source>
        <translation>Paire de %1</translation>
    </message>
    <message>
        <source>Three %1s</source>
        <translation>Brelan de %1</translation>
    </message>
    <message>
        <source>Three %1s with one</source>
        <translation>Brelan de %1 avec une carte</translation>
    </message>
    <message>
        <source>Three %1s with a pair</source>
        <translation>Brelan de %1 avec une paire</translation>
    </message>
    <message>
        <source>Straight of %1</source>
        <translation>Suite de %1</translation>
    </message>
    <message>
        <source>Pair straight of %1</source>
        <translation>Suite de %1 paires</translation>
    </message>
    <message>
        <source>Plane of %1</source>
        <translation>Avion de %1 brelans</translation>
    </message>
    <message>
        <source>Plane of %1 with wings</source>
        <translation>Avion de %1 brelans avec ailes</translation>
    </message>
    <message>
        <source>Four %1s with two</source>
        <translation>Quatre %1 avec deux cartes</translation>
    </message>
    <message>
        <source>Four %1s with two pairs</source>
        <translation>Quatre %1 avec deux paires</translation>
    </message>
    <message>
        <source>Bomb of %1s</source>
        <translation>Bombe de %1</translation>
    </message>
    <message>
        <source>Single %1%2</source>
        <translation>Carte seule %1%2</translation>
    </message>
    <message>
        <source>Three with one</source>
        <translation>Brelan avec une carte</translation>
    </message>
    <message>
        <source>Three with a pair</source>
        <translation>Brelan avec une paire</translation>
    </message>
    <message>
        <source>Plane with singles</source>
        <translation>Avion avec cartes seules</translation>
    </message>
    <message>
        <source>Plane with pairs</source>
        <translation>Avion avec paires</translation>
    </message>
    <message>
        <source>Four with two pairs</source>
        <translation>Quatre avec deux paires</translation>
    </message>
    <message>
        <source>small joker</source>
        <translation>petit joker</translation>
    </message>
    <message>
        <source>big joker</source>
        <translation>grand joker</translation>
    </message>
    <message>
        <source>Those cards do not make a play.</source>
        <translation>Ces cartes ne forment pas un coup.</translation>
    </message>
    <message>
        <source>%1 Heads-Up</source>
        <translation>%1 en tête-à-tête</translation>
    </message>
    <message>
        <source>Heads-Up</source>
        <translation>Tête-à-tête</translation>
    </message>
    <message>
        <source>Heads-Up · %1</source>
        <translation>Tête-à-tête · %1</translation>
    </message>
    <message>
        <source>Cash table.</source>
        <translation>Cash game.</translation>
    </message>
    <message>
        <source>Sit &amp; Go.</source>
        <translation>Sit &amp; Go.</translation>
    </message>
    <message>
        <source>Steady blinds. Rebuy when you run out. Play as long as you like.</source>
        <translation>Blinds fixes. Recavez quand vous n’avez plus rien. Jouez aussi longtemps que vous voulez.</translation>
    </message>
    <message>
        <source>One opponent. Blinds climb until one of you is out.</source>
        <translation>Un adversaire. Les blinds montent jusqu’à ce que l’un de vous soit éliminé.</translation>
    </message>
    <message>
        <source>Everyone starts equal. Blinds rise. Last one standing wins.</source>
        <translation>Tout le monde part à égalité. Les blinds montent. Le dernier en jeu gagne.</translation>
    </message>
    <message>
        <source>Two cards each, five shared. No limit.</source>
        <translation>Deux cartes chacun, cinq communes. No limit.</translation>
    </message>
    <message>
        <source>Four cards each, use exactly two. Pot limit.</source>
        <translation>Quatre cartes chacun, on en utilise exactement deux. Pot limit.</translation>
    </message>
    <message>
        <source>36 cards, sixes and up. Flush beats a full house. Antes.</source>
        <translation>36 cartes, à partir du six. La couleur bat le full. Antes.</translation>
    </message>
    <message>
        <source>3 players, 500 chips, blinds rise every 3 hands. A prize multiplier is spun before the first hand: ×2 to ×1000.</source>
        <translation>3 joueurs, 500 jetons, les blinds montent toutes les 3 mains. Un multiplicateur de gain est tiré avant la première main : de ×2 à ×1000.</translation>
    </message>
    <message>
        <source>Draw 1</source>
        <translation>Tirage 1</translation>
    </message>
    <message>
        <source>Draw 3</source>
        <translation>Tirage 3</translation>
    </message>
    <message>
        <source>Turn the waste back over.</source>
        <translation>Retournez la défausse.</translation>
    </message>
    <message>
        <source>Turn over the stock.</source>
        <translation>Retournez la pioche.</translation>
    </message>
    <message>
        <source>Tap a card and it goes where it can: to a foundation if it fits, otherwise to the best pile. Or drag it where you want it. Undo takes back your last 400 moves, one at a time; a game you come back to later keeps its last 60.</source>
        <translation>Touchez une carte et elle va où elle peut : sur une fondation si elle y va, sinon sur la meilleure pile. Ou faites-la glisser où vous voulez. Annuler reprend vos 400 derniers coups, un par un ; une partie que vous reprenez plus tard garde les 60 derniers.</translation>
    </message>
    <message>
        <source>1 suit</source>
        <translation>1 couleur</translation>
    </message>
    <message>
        <source>2 suits</source>
        <translation>2 couleurs</translation>
    </message>
    <message>
        <source>4 suits</source>
        <translation>4 couleurs</translation>
    </message>
    <message>
        <source>Fill every empty column before you deal.</source>
        <translation>Remplissez chaque colonne vide avant de distribuer.</translation>
    </message>
    <message>
        <source>Deal a new row.</source>
        <translation>Distribuez une nouvelle rangée.</translation>
    </message>
    <message>
        <source>The computer found no way to win these deals. Take a seat to play this one, or start a new game.</source>
        <translation>L’ordinateur n’a trouvé aucun moyen de gagner ces donnes. Prenez place pour jouer celle-ci, ou commencez une nouvelle partie.</translation>
    </message>
    <message>
        <source>Mission complete +%1 XP</source>
        <translation>Mission accomplie +%1 XP</translation>
    </message>
    <message>
        <source>%1 belt · unlocked %2</source>
        <translation>Ceinture %1 · débloqué : %2</translation>
    </message>
    <message>
        <source>Level %1: %2!</source>
        <translation>Niveau %1 : %2 !</translation>
    </message>
    <message>
        <source>Level %1: %2 belt!</source>
        <translation>Niveau %1 : ceinture %2 !</translation>
    </message>
    <message>
        <source>Achievement +%1 XP</source>
        <translation>Succès +%1 XP</translation>
    </message>
    <message>
        <source>Achievement</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Come back tomorrow for more</source>
        <translation>Revenez demain pour en avoir plus</translation>
    </message>
    <message>
        <source>Daily bonus +%1 XP</source>
        <translation>Bonus du jour +%1 XP</translation>
    </message>
    <message>
        <source>You won! +%1 XP</source>
        <translation>Vous avez gagné ! +%1 XP</translation>
    </message>
    <message>
        <source>Finished 2nd +%1 XP</source>
        <translation>2e place +%1 XP</translation>
    </message>
    <message>
        <source>Finished 3rd +%1 XP</source>
        <translation>3e place +%1 XP</translation>
    </message>
    <message>
        <source>Finished %1th +%2 XP</source>
        <translation>%1e place +%2 XP</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Computer players fill the other seats.</source>
        <translation>Approchez-vous de 21 mieux que le croupier. L’ordinateur occupe les autres places.</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>%1 log</source>
        <translation>Journal %1</translation>
    </message>
    <message>
        <source>4 players. Set 13 cards into three rows in secret. Shoot, home runs and special hands.</source>
        <translation>4 joueurs. Rangez 13 cartes en trois rangées en secret. Tirs, grands chelems et mains spéciales.</translation>
    </message>
    <message>
        <source>3 players. Build three rows face up, a few cards at a time. Royalties and Fantasyland.</source>
        <translation>3 joueurs. Construisez trois rangées face visible, quelques cartes à la fois. Royalties et Fantasyland.</translation>
    </message>
    <message>
        <source>Klondike. Draw one or three, undo, hints, and deals that can always be won.</source>
        <translation>Klondike. Tirage par une ou par trois, annulation, conseils et donnes toujours gagnables.</translation>
    </message>
    <message>
        <source>Eight columns and four free cells. Nearly every deal can be won with careful play.</source>
        <translation>Huit colonnes et quatre cellules libres. Presque chaque donne se gagne en jouant avec soin.</translation>
    </message>
    <message>
        <source>Build whole suits from king to ace. One, two or four suits.</source>
        <translation>Formez des couleurs entières du roi à l’as. Une, deux ou quatre couleurs.</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Valets</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Dames</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Rois</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>As</translation>
    </message>
    <message>
        <source>%1-high</source>
        <translation>Hauteur %1</translation>
    </message>
    <message>
        <source>Pair of %1</source>
        <translation>Paire de %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Three %1</source>
        <translation>Brelan de %1</translation>
    </message>
    <message>
        <source>%1-high Straight</source>
        <translation>Suite hauteur %1</translation>
    </message>
    <message>
        <source>%1-high Flush</source>
        <translation>Couleur hauteur %1</translation>
    </message>
    <message>
        <source>%1 full of %2</source>
        <translation>Full aux %1 par les %2</translation>
    </message>
    <message>
        <source>Four %1</source>
        <translation>Carré de %1</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Quinte flush royale</translation>
    </message>
    <message>
        <source>%1-high Straight Flush</source>
        <translation>Quinte flush hauteur %1</translation>
    </message>
    <message>
        <source>High Card</source>
        <translation>Carte haute</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Double paire</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Preflop</source>
        <translation>Préflop</translation>
    </message>
    <message>
        <source>Showdown</source>
        <translation>Abattage</translation>
    </message>
    <message>
        <source>Strong spot. Calling is clearly profitable, raising is reasonable.</source>
        <translation>Belle situation. Suivre est clairement rentable, relancer se défend.</translation>
    </message>
    <message>
        <source>The price is right. Calling is profitable in the long run.</source>
        <translation>Le prix est bon. Suivre est rentable à long terme.</translation>
    </message>
    <message>
        <source>The price is too high for your chances. Folding is the safe play.</source>
        <translation>Le prix est trop élevé pour vos chances. Se coucher est le plus sûr.</translation>
    </message>
    <message>
        <source>You are well ahead. A bet builds the pot.</source>
        <translation>Vous êtes nettement devant. Une mise fait grossir le pot.</translation>
    </message>
    <message>
        <source>Slightly ahead. A small bet or a check are both fine.</source>
        <translation>Légèrement devant. Petite mise ou parole : les deux se valent.</translation>
    </message>
    <message>
        <source>Behind or unsure. Checking is cheap.</source>
        <translation>Derrière ou incertain. Passer parole ne coûte rien.</translation>
    </message>
    <message>
        <source>Pocket %1</source>
        <translation>Paire de %1 servie</translation>
    </message>
    <message>
        <source>%1-%2 suited</source>
        <translation>%1-%2 assortis</translation>
    </message>
    <message>
        <source>%1-%2 offsuit</source>
        <translation>%1-%2 dépareillés</translation>
    </message>
    <message>
        <source>%1 three of a suit</source>
        <translation>%1, trois de la même couleur</translation>
    </message>
    <message>
        <source>%1 single-suited</source>
        <translation>%1, une paire assortie</translation>
    </message>
    <message>
        <source>%1 double-suited</source>
        <translation>%1, deux paires assorties</translation>
    </message>
    <message>
        <source>%1 rainbow</source>
        <translation>%1, quatre couleurs</translation>
    </message>
    <message>
        <source>Play 10 hands</source>
        <translation>Jouez 10 mains</translation>
    </message>
    <message>
        <source>Play 25 hands</source>
        <translation>Jouez 25 mains</translation>
    </message>
    <message>
        <source>Win 3 hands</source>
        <translation>Gagnez 3 mains</translation>
    </message>
    <message>
        <source>Win 6 hands</source>
        <translation>Gagnez 6 mains</translation>
    </message>
    <message>
        <source>Win 2 hands at showdown</source>
        <translation>Gagnez 2 mains à l’abattage</translation>
    </message>
    <message>
        <source>Win a pot of 20 big blinds or more</source>
        <translation>Remportez un pot d’au moins 20 grosses blinds</translation>
    </message>
    <message>
        <source>Win with two pair or better, twice</source>
        <translation>Gagnez deux fois avec une double paire ou mieux</translation>
    </message>
    <message>
        <source>Finish a Sit &amp; Go</source>
        <translation>Terminez un Sit &amp; Go</translation>
    </message>
    <message>
        <source>Finish in the top three of a Sit &amp; Go</source>
        <translation>Finissez dans les trois premiers d’un Sit &amp; Go</translation>
    </message>
    <message>
        <source>First Steps</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Play your first hand.</source>
        <translation>Jouez votre première main.</translation>
    </message>
    <message>
        <source>First Blood</source>
        <translation>Premier sang</translation>
    </message>
    <message>
        <source>Win a hand.</source>
        <translation>Gagnez une main.</translation>
    </message>
    <message>
        <source>Regular player</source>
        <translation>Habitué</translation>
    </message>
    <message>
        <source>Play 100 hands.</source>
        <translation>Jouez 100 mains.</translation>
    </message>
    <message>
        <source>Pot Collector</source>
        <translation>Collectionneur de pots</translation>
    </message>
    <message>
        <source>Win 50 hands.</source>
        <translation>Gagnez 50 mains.</translation>
    </message>
    <message>
        <source>Show and Tell</source>
        <translation>Cartes sur table</translation>
    </message>
    <message>
        <source>Win a hand at showdown.</source>
        <translation>Gagnez une main à l’abattage.</translation>
    </message>
    <message>
        <source>Flush with Success</source>
        <translation>Haut en couleur</translation>
    </message>
    <message>
        <source>Win with a flush or better.</source>
        <translation>Gagnez avec une couleur ou mieux.</translation>
    </message>
    <message>
        <source>Full House Party</source>
        <translation>Salle comble</translation>
    </message>
    <message>
        <source>Win with a full house or better.</source>
        <translation>Gagnez avec un full ou mieux.</translation>
    </message>
    <message>
        <source>Quad Squad</source>
        <translation>Carré magique</translation>
    </message>
    <message>
        <source>Win with four of a kind or better.</source>
        <translation>Gagnez avec un carré ou mieux.</translation>
    </message>
    <message>
        <source>Big Fish</source>
        <translation>Gros poisson</translation>
    </message>
    <message>
        <source>Win a pot of 30 big blinds or more.</source>
        <translation>Remportez un pot d’au moins 30 grosses blinds.</translation>
    </message>
    <message>
        <source>Nerves of Steel</source>
        <translation>Nerfs d’acier</translation>
    </message>
    <message>
        <source>Win a hand while all-in.</source>
        <translation>Gagnez une main à tapis.</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Champion</translation>
    </message>
    <message>
        <source>Win a Sit &amp; Go.</source>
        <translation>Gagnez un Sit &amp; Go.</translation>
    </message>
    <message>
        <source>On the Podium</source>
        <translation>Sur le podium</translation>
    </message>
    <message>
        <source>Finish in the money in a Sit &amp; Go.</source>
        <translation>Finissez dans les places payées d’un Sit &amp; Go.</translation>
    </message>
    <message>
        <source>Duelist</source>
        <translation>Duelliste</translation>
    </message>
    <message>
        <source>Win a heads-up match.</source>
        <translation>Gagnez un tête-à-tête.</translation>
    </message>
    <message>
        <source>Regular Visitor</source>
        <translation>Visiteur assidu</translation>
    </message>
    <message>
        <source>Claim the daily bonus 3 days in a row.</source>
        <translation>Récupérez le bonus du jour 3 jours d’affilée.</translation>
    </message>
    <message>
        <source>Dedicated</source>
        <translation>Fidèle</translation>
    </message>
    <message>
        <source>Claim the daily bonus 7 days in a row.</source>
        <translation>Récupérez le bonus du jour 7 jours d’affilée.</translation>
    </message>
    <message>
        <source>Orange Belt</source>
        <translation>Ceinture orange</translation>
    </message>
    <message>
        <source>Reach level 10.</source>
        <translation>Atteignez le niveau 10.</translation>
    </message>
    <message>
        <source>Generous</source>
        <translation>Généreux</translation>
    </message>
    <message>
        <source>Tip the dealer 5 times.</source>
        <translation>Donnez un pourboire au croupier 5 fois.</translation>
    </message>
    <message>
        <source>Jackpot Winner</source>
        <translation>Gagnant du jackpot</translation>
    </message>
    <message>
        <source>Win a Jackpot game.</source>
        <translation>Gagnez une partie Jackpot.</translation>
    </message>
    <message>
        <source>Lucky Spin</source>
        <translation>Tirage chanceux</translation>
    </message>
    <message>
        <source>Spin a jackpot of ×25 or more.</source>
        <translation>Tirez un jackpot de ×25 ou plus.</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>Jade</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Minuit</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Anthracite</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message>
        <source>Ember</source>
        <translation>Braise</translation>
    </message>
    <message>
        <source>Lacquer</source>
        <translation>Laque</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Encre</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubis</translation>
    </message>
    <message>
        <source>%1 frame</source>
        <translation>Cadre %1</translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <comment>1 round</comment>
        <translation>
            <numerusform>%n manche</numerusform>
            <numerusform>%n manches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deals</source>
        <comment>1 deal</comment>
        <translation>
            <numerusform>%n donne</numerusform>
            <numerusform>%n donnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <comment>1 minute ago</comment>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hands · %2 won</source>
        <comment>%1 hand · %2 won</comment>
        <translation>
            <numerusform>%1 main · gagnées : %2</numerusform>
            <numerusform>%1 mains · gagnées : %2</numerusform>
        </translation>
    </message>
    <message>
        <source>About Zanvik Cards</source>
        <translation>À propos de Zanvik Cards</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Zanvik Cards</source>
        <translation>Quitter Zanvik Cards</translation>
    </message>
    <message>
        <source>Play money only. No real-money gambling.</source>
        <translation>Argent fictif uniquement. Aucun jeu d’argent réel.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loose, makes mistakes. Good for learning.</source>
        <translation>Joue large, fait des erreurs. Idéal pour apprendre.</translation>
    </message>
    <message>
        <source>Solid, mixed styles.</source>
        <translation>Solide, styles variés.</translation>
    </message>
    <message>
        <source>Careful about odds, bluffs when it pays.</source>
        <translation>Attentif aux cotes, bluffe quand ça paie.</translation>
    </message>
    <message>
        <source>Fold</source>
        <translation>Se coucher</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>All-in %1</source>
        <translation>Tapis %1</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Suivre %1</translation>
    </message>
    <message>
        <source>Raise to %1</source>
        <translation>Relancer à %1</translation>
    </message>
    <message>
        <source>Raise %1</source>
        <translation>Relancer %1</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>The host removed you from the table.</source>
        <translation>L’hôte vous a retiré de la table.</translation>
    </message>
    <message>
        <source>The versions of Zanvik Cards differ. Update the app on every device to play together.</source>
        <translation>Les versions de Zanvik Cards diffèrent. Mettez l’app à jour sur chaque appareil pour jouer ensemble.</translation>
    </message>
    <message>
        <source>The table is full.</source>
        <translation>La table est complète.</translation>
    </message>
    <message>
        <source>The host closed the table.</source>
        <translation>L’hôte a fermé la table.</translation>
    </message>
    <message>
        <source>The game has already started.</source>
        <translation>La partie a déjà commencé.</translation>
    </message>
    <message>
        <source>The game has not started yet. Join as a player instead.</source>
        <translation>La partie n’a pas encore commencé. Rejoignez-la plutôt en tant que joueur.</translation>
    </message>
    <message>
        <source>That seat is not available.</source>
        <translation>Cette place n’est pas disponible.</translation>
    </message>
    <message>
        <source>That player has another request to answer.</source>
        <translation>Ce joueur doit d’abord répondre à une autre demande.</translation>
    </message>
    <message>
        <source>The player wants to keep the seat.</source>
        <translation>Le joueur souhaite garder sa place.</translation>
    </message>
    <message>
        <source>No answer. The seat stays as it is.</source>
        <translation>Pas de réponse. La place reste inchangée.</translation>
    </message>
    <message>
        <source>There is no computer player to take the seat from.</source>
        <translation>Aucun joueur ordinateur ne peut vous céder sa place.</translation>
    </message>
    <message>
        <source>The connection to the host was lost.</source>
        <translation>La connexion avec l’hôte a été perdue.</translation>
    </message>
    <message>
        <source>The host did not answer. Try joining again.</source>
        <translation>L’hôte n’a pas répondu. Essayez de rejoindre à nouveau.</translation>
    </message>
    <message>
        <source>The game has already started, and there is no empty seat for &quot;%1&quot;.</source>
        <translation>La partie a déjà commencé et il n’y a plus de place libre pour « %1 ».</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>à l’instant</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Sound and music</source>
        <translation>Son et musique</translation>
    </message>
    <message>
        <source>Face-down card</source>
        <translation>Carte face cachée</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Hand %1 · blinds %2/%3</source>
        <translation>Main %1 · blinds %2/%3</translation>
    </message>
    <message>
        <source>%1 wins %2</source>
        <translation>%1 gagne %2</translation>
    </message>
    <message>
        <source>%1 wins %2 with %3</source>
        <translation>%1 gagne %2 avec %3</translation>
    </message>
    <message>
        <source>You win %1</source>
        <translation>Vous gagnez %1</translation>
    </message>
    <message>
        <source>You win %1 with %2</source>
        <translation>Vous gagnez %1 avec %2</translation>
    </message>
    <message>
        <source>%1 finishes %2</source>
        <translation>%1 termine %2</translation>
    </message>
    <message>
        <source>%1 left. A bot takes the seat.</source>
        <translation>%1 est parti. Un bot prend sa place.</translation>
    </message>
    <message>
        <source>%1 is back at the table.</source>
        <translation>%1 est de retour à la table.</translation>
    </message>
    <message>
        <source>%1 takes %2's seat.</source>
        <translation>%1 prend la place de %2.</translation>
    </message>
    <message>
        <source>%1 buys back in</source>
        <translation>%1 se recave</translation>
    </message>
    <message>
        <source>You folded</source>
        <translation>Vous vous êtes couché</translation>
    </message>
    <message>
        <source>Nice hand!</source>
        <translation>Belle main !</translation>
    </message>
    <message>
        <source>Good luck</source>
        <translation>Bonne chance</translation>
    </message>
    <message>
        <source>Well played</source>
        <translation>Bien joué</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Oups</translation>
    </message>
    <message>
        <source>Hurry up!</source>
        <translation>Dépêchez-vous !</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>Merci !</translation>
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
        <translation>Treize</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Pineapple</translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation>Solitaire</translation>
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
        <translation>Le but</translation>
    </message>
    <message>
        <source>Card order</source>
        <translation>Ordre des cartes</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Combinaisons</translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation>Déroulement d’une manche</translation>
    </message>
    <message>
        <source>Bidding</source>
        <translation>Les enchères</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Le jeu</translation>
    </message>
    <message>
        <source>A deal</source>
        <translation>Une donne</translation>
    </message>
    <message>
        <source>What is trump</source>
        <translation>Qu’est-ce que l’atout</translation>
    </message>
    <message>
        <source>Leading and following</source>
        <translation>Entamer et fournir</translation>
    </message>
    <message>
        <source>Points and levels</source>
        <translation>Points et niveaux</translation>
    </message>
    <message>
        <source>A round</source>
        <translation>Une manche</translation>
    </message>
    <message>
        <source>Insurance and the peek</source>
        <translation>Assurance et coup d’œil</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Chips</source>
        <translation>Jetons</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Special hands</source>
        <translation>Mains spéciales</translation>
    </message>
    <message>
        <source>A hand</source>
        <translation>Une main</translation>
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
        <translation>Les sept piles</translation>
    </message>
    <message>
        <source>The stock</source>
        <translation>La pioche</translation>
    </message>
    <message>
        <source>Tap or drag</source>
        <translation>Toucher ou glisser</translation>
    </message>
    <message>
        <source>Winnable deals</source>
        <translation>Donnes gagnables</translation>
    </message>
    <message>
        <source>The columns and the free cells</source>
        <translation>Les colonnes et les cellules libres</translation>
    </message>
    <message>
        <source>Moving several cards</source>
        <translation>Déplacer plusieurs cartes</translation>
    </message>
    <message>
        <source>Winning</source>
        <translation>Gagner</translation>
    </message>
    <message>
        <source>The columns</source>
        <translation>Les colonnes</translation>
    </message>
    <message>
        <source>Dealing</source>
        <translation>Distribuer</translation>
    </message>
    <message>
        <source>Suits</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Carte seule</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Suite</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Pair straight</source>
        <translation>Suite de paires</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Avion</translation>
    </message>
    <message>
        <source>Four with two</source>
        <translation>Quatre avec deux cartes</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Fusée</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Tracteur</translation>
    </message>
    <message>
        <source>One card.</source>
        <translation>Une carte.</translation>
    </message>
    <message>
        <source>Two cards of the same rank. Compare the higher suit.</source>
        <translation>Deux cartes de même rang. On compare la plus haute couleur.</translation>
    </message>
    <message>
        <source>Three cards of the same rank.</source>
        <translation>Trois cartes de même rang.</translation>
    </message>
    <message>
        <source>Five in a row. A-2-3-4-5 and 2-3-4-5-6 count; 10-J-Q-K-A is the top straight.</source>
        <translation>Cinq à la suite. A-2-3-4-5 et 2-3-4-5-6 comptent ; 10-V-D-R-A est la plus haute suite.</translation>
    </message>
    <message>
        <source>Five of one suit. Higher suit wins first, then the highest card.</source>
        <translation>Cinq cartes d’une couleur. La couleur la plus haute l’emporte d’abord, puis la plus haute carte.</translation>
    </message>
    <message>
        <source>Three of a kind and a pair. The three decides.</source>
        <translation>Un brelan et une paire. Le brelan décide.</translation>
    </message>
    <message>
        <source>Four of a rank plus any card.</source>
        <translation>Quatre cartes d’un rang plus une carte quelconque.</translation>
    </message>
    <message>
        <source>The strongest hand there is.</source>
        <translation>La main la plus forte qui soit.</translation>
    </message>
    <message>
        <source>Optionally with one single card or one pair attached.</source>
        <translation>Avec, au choix, une carte seule ou une paire en plus.</translation>
    </message>
    <message>
        <source>Five or more in a row, from 3 up to Ace (never 2 or jokers).</source>
        <translation>Cinq cartes ou plus à la suite, du 3 à l’as (jamais le 2 ni les jokers).</translation>
    </message>
    <message>
        <source>Three or more pairs in a row.</source>
        <translation>Trois paires ou plus à la suite.</translation>
    </message>
    <message>
        <source>Two or more threes in a row, each with a single or a pair attached (or none).</source>
        <translation>Deux brelans ou plus à la suite, chacun avec une carte seule ou une paire en plus (ou rien).</translation>
    </message>
    <message>
        <source>Four of a rank with two single cards or two pairs.</source>
        <translation>Quatre cartes d’un rang avec deux cartes seules ou deux paires.</translation>
    </message>
    <message>
        <source>Four of a rank. Beats everything except a bigger bomb or the rocket. Doubles the score.</source>
        <translation>Quatre cartes d’un rang. Bat tout sauf une bombe plus forte ou la fusée. Double le score.</translation>
    </message>
    <message>
        <source>Both jokers. Beats everything. Doubles the score.</source>
        <translation>Les deux jokers. Bat tout. Double le score.</translation>
    </message>
    <message>
        <source>Pairs of neighbouring ranks in the same suit.</source>
        <translation>Des paires de rangs voisins dans la même couleur.</translation>
    </message>
    <message>
        <source>Four players get 13 cards each. The aim is to be the first to play all of your cards. When someone goes out, every other player pays one point for each card still in hand: double for a player holding 8 or more cards, triple for a player who never played a card.</source>
        <translation>Quatre joueurs reçoivent 13 cartes chacun. Le but est d’être le premier à jouer toutes ses cartes. Quand quelqu’un sort, chaque autre joueur paie un point par carte encore en main : le double pour un joueur qui en tient 8 ou plus, le triple pour un joueur qui n’a joué aucune carte.</translation>
    </message>
    <message>
        <source>**3** is lowest, then 4 5 6 7 8 9 10 J Q K A, and **2 is the highest**.</source>
        <translation>Le **3** est la plus basse, puis 4 5 6 7 8 9 10 V D R A, et **le 2 est la plus haute**.</translation>
    </message>
    <message>
        <source>Suits break ties: ♣ clubs &lt; ♦ diamonds &lt; ♥ hearts &lt; ♠ spades. So the 2 of spades is the best card in the game.</source>
        <translation>La couleur départage : ♣ trèfle &lt; ♦ carreau &lt; ♥ cœur &lt; ♠ pique. Le 2 de pique est donc la meilleure carte du jeu.</translation>
    </message>
    <message>
        <source>The player holding the **3 of clubs** starts and must play it, alone or as part of a hand.</source>
        <translation>Le joueur qui tient le **3 de trèfle** commence et doit le jouer, seul ou dans une combinaison.</translation>
    </message>
    <message>
        <source>After that, each player in turn must play the **same kind** of hand, but higher, or **pass**. Five-card hands beat each other by their rank: straight, flush, full house, four of a kind, straight flush, from lowest to highest.</source>
        <translation>Ensuite, chacun à son tour doit jouer une combinaison **du même type**, mais plus forte, ou **passer**. Les combinaisons de cinq cartes se battent selon leur rang : suite, couleur, full, carré, quinte flush, de la plus faible à la plus forte.</translation>
    </message>
    <message>
        <source>When three players pass in a row, the last player to have played leads anything they like.</source>
        <translation>Quand trois joueurs passent d’affilée, le dernier à avoir joué entame ce qu’il veut.</translation>
    </message>
    <message>
        <source>Tap cards to pick them, then press **Play**. **Hint** picks a good play for you.</source>
        <translation>Touchez des cartes pour les choisir, puis appuyez sur **Jouer**. **Conseil** choisit un bon coup pour vous.</translation>
    </message>
    <message>
        <source>When the rules force your play (the 3♣ to start, or only one play beats the lead), those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>Quand les règles imposent votre coup (le 3♣ pour commencer, ou un seul coup bat l’entame), ces cartes sont choisies pour vous et celles que vous ne pouvez pas jouer sont assombries. Quand rien ne bat l’entame, vous passez automatiquement.</translation>
    </message>
    <message>
        <source>Three players share a 54-card deck with two jokers. One player becomes the **landlord** and plays alone against the two **peasants**, who play together. The first side to empty a hand wins: the landlord going out wins for the landlord, either peasant going out wins for both peasants.</source>
        <translation>Trois joueurs se partagent un jeu de 54 cartes avec deux jokers. Un joueur devient le **propriétaire** et joue seul contre les deux **paysans**, qui jouent ensemble. Le premier camp qui vide une main gagne : si le propriétaire sort, il gagne ; si l’un des paysans sort, les deux paysans gagnent.</translation>
    </message>
    <message>
        <source>Everyone gets 17 cards and three more are set aside. In turn, each player bids **1, 2 or 3**, each bid higher than the last, or passes. The highest bidder becomes the landlord and takes the three extra cards, which everyone then sees. A bid of 3 ends the bidding at once. If nobody bids, the cards are dealt again.</source>
        <translation>Chacun reçoit 17 cartes et trois autres sont mises de côté. À tour de rôle, chaque joueur annonce **1, 2 ou 3**, chaque enchère plus haute que la précédente, ou passe. Le plus offrant devient le propriétaire et prend les trois cartes en plus, que tout le monde voit alors. Une enchère de 3 clôt aussitôt les enchères. Si personne n’enchérit, on redistribue.</translation>
    </message>
    <message>
        <source>3 is lowest, then 4 5 6 7 8 9 10 J Q K A, then **2**, the **small joker** and the **big joker**. Suits do not matter.</source>
        <translation>Le 3 est la plus basse, puis 4 5 6 7 8 9 10 V D R A, puis le **2**, le **petit joker** et le **grand joker**. Les couleurs ne comptent pas.</translation>
    </message>
    <message>
        <source>The landlord leads anything. Everyone after must play the **same kind and length, but higher**, or pass. A bomb or the rocket can beat any play. When both others pass, the last player to have played leads again.</source>
        <translation>Le propriétaire entame ce qu’il veut. Chacun ensuite doit jouer **le même type et la même longueur, mais plus fort**, ou passer. Une bombe ou la fusée bat n’importe quel coup. Quand les deux autres passent, le dernier à avoir joué entame de nouveau.</translation>
    </message>
    <message>
        <source>**Scoring:** the bid (1 to 3) is doubled for every bomb and every rocket played, and doubled again for a **spring**: the landlord wins before the peasants have played a card, or the peasants win after the landlord has played only once. The landlord wins or loses twice that amount, each peasant once.</source>
        <translation>**Score :** l’enchère (1 à 3) est doublée pour chaque bombe et chaque fusée jouée, et doublée encore pour un **printemps** : le propriétaire gagne avant que les paysans aient joué une carte, ou les paysans gagnent alors que le propriétaire n’a joué qu’une fois. Le propriétaire gagne ou perd deux fois ce montant, chaque paysan une fois.</translation>
    </message>
    <message>
        <source>**Hint** shows what a sharp player would do.</source>
        <translation>**Conseil** montre ce que ferait un joueur aguerri.</translation>
    </message>
    <message>
        <source>When only one play beats the lead, those cards are selected for you and the cards you may not play are dimmed. When nothing beats the lead, you pass automatically.</source>
        <translation>Quand un seul coup bat l’entame, ces cartes sont choisies pour vous et celles que vous ne pouvez pas jouer sont assombries. Quand rien ne bat l’entame, vous passez automatiquement.</translation>
    </message>
    <message>
        <source>Four players in two teams: you and the player across from you against the other two, with two decks (108 cards). Points won in tricks move a team's level up from **2 to Ace**. A team that gets past the Ace wins the match; in the quick match, play goes to level 6.</source>
        <translation>Quatre joueurs en deux équipes : vous et le joueur en face contre les deux autres, avec deux jeux (108 cartes). Les points gagnés dans les plis font monter le niveau d’une équipe **du 2 à l’as**. Une équipe qui dépasse l’as gagne la partie ; en partie rapide, on joue jusqu’au niveau 6.</translation>
    </message>
    <message>
        <source>**1. Deal and declare.** Each player gets 25 cards, one at a time; 8 are set aside as the **bottom**. While the cards are dealt, showing a card of the current **level** (for example a 5 when the level is 5) makes that card's suit the **trump suit**. A pair of level cards overrides a single, and a pair of jokers means there is no trump suit. In the first deal, the first player to declare becomes the **banker**.</source>
        <translation>**1. Donne et annonce.** Chaque joueur reçoit 25 cartes, une à une ; 8 sont mises de côté comme **talon**. Pendant la donne, montrer une carte du **niveau** en cours (par exemple un 5 au niveau 5) fait de sa couleur la **couleur d’atout**. Une paire de cartes de niveau l’emporte sur une carte seule, et une paire de jokers signifie qu’il n’y a pas de couleur d’atout. À la première donne, le premier joueur à annoncer devient le **banquier**.</translation>
    </message>
    <message>
        <source>**Who can declare:** anyone holding a level card, at any moment while the cards are dealt and during a short last-chance window after. The cards that can declare glow; tap **Declare**. A pair of level cards overturns a single, and a pair of jokers overturns a pair. Every new declaration gives everyone a few more seconds to answer.</source>
        <translation>**Qui peut annoncer :** quiconque tient une carte de niveau, à tout moment pendant la donne et pendant un court dernier délai ensuite. Les cartes qui peuvent annoncer brillent ; touchez **Annoncer**. Une paire de cartes de niveau renverse une carte seule, et une paire de jokers renverse une paire. Chaque nouvelle annonce donne à tous quelques secondes de plus pour répondre.</translation>
    </message>
    <message>
        <source>**2. The bottom.** The banker takes the bottom, then buries any 8 cards. The banker's team defends; the other team, the **attackers**, tries to win points.</source>
        <translation>**2. Le talon.** Le banquier prend le talon, puis écarte 8 cartes au choix. L’équipe du banquier défend ; l’autre équipe, les **attaquants**, cherche à gagner des points.</translation>
    </message>
    <message>
        <source>**3. Play.** 25 tricks. The banker leads the first one; the winner of each trick leads the next.</source>
        <translation>**3. Le jeu.** 25 plis. Le banquier entame le premier ; le gagnant de chaque pli entame le suivant.</translation>
    </message>
    <message>
        <source>Trumps are the **jokers**, every **level card** of any suit, and every card of the trump suit. From top to bottom: big joker, small joker, the level card of the trump suit, the level cards of the other suits (equal to one another), then the trump suit from A K Q down to 2.</source>
        <translation>Les atouts sont les **jokers**, toutes les **cartes de niveau** de chaque couleur et toutes les cartes de la couleur d’atout. Du plus fort au plus faible : grand joker, petit joker, la carte de niveau de la couleur d’atout, les cartes de niveau des autres couleurs (égales entre elles), puis la couleur d’atout de A R D jusqu’au 2.</translation>
    </message>
    <message>
        <source>In the other suits, cards rank A K Q ... 2 and the level rank is skipped.</source>
        <translation>Dans les autres couleurs, les cartes vont de A R D ... 2 et le rang du niveau est sauté.</translation>
    </message>
    <message>
        <source>You can lead a **single**, a **pair** (two identical cards, same suit and rank) or a **tractor** (拖拉機): two or more pairs in a row, like 7♠7♠ 8♠8♠.</source>
        <translation>Vous pouvez entamer une **carte seule**, une **paire** (deux cartes identiques, même couleur et même rang) ou un **tracteur** (拖拉機) : deux paires ou plus à la suite, comme 7♠7♠ 8♠8♠.</translation>
    </message>
    <message>
        <source>**Follow the suit led** if you can, with the same number of cards. If you hold a pair (or a tractor) of that suit, you must play it when a pair (a tractor) was led. With no cards of the suit, play anything. Trumps count as one suit.</source>
        <translation>**Fournissez la couleur demandée** si vous le pouvez, avec le même nombre de cartes. Si vous tenez une paire (ou un tracteur) de cette couleur, vous devez la jouer quand une paire (un tracteur) a été entamée. Sans carte de la couleur, jouez n’importe quoi. Les atouts comptent comme une seule couleur.</translation>
    </message>
    <message>
        <source>With no cards of the suit led, you can **trump in**: play trumps of the same shape as the lead and win the trick. The highest trump wins.</source>
        <translation>Sans carte de la couleur demandée, vous pouvez **couper** : jouer des atouts de même forme que l’entame et gagner le pli. L’atout le plus fort l’emporte.</translation>
    </message>
    <message>
        <source>**Throws (甩牌):** you may lead several top cards of one suit at once, for example A♠ K♠, or a pair and a single. If any other player can beat any part of it, the throw fails and only the part that could be beaten is played (the smallest of them, if there are several).</source>
        <translation>**Lancers (甩牌) :** vous pouvez entamer plusieurs cartes maîtresses d’une couleur à la fois, par exemple A♠ R♠, ou une paire et une carte seule. Si un autre joueur peut battre une partie du lancer, il échoue et seule la partie qui pouvait être battue est jouée (la plus petite, s’il y en a plusieurs).</translation>
    </message>
    <message>
        <source>Fives are worth 5 points, tens and kings 10: 200 in all. The attackers keep the points in the tricks they win. If the attackers win the **last trick**, they also win the points in the bottom, doubled by the size of the winning play.</source>
        <translation>Les cinq valent 5 points, les dix et les rois 10 : 200 en tout. Les attaquants gardent les points des plis qu’ils gagnent. Si les attaquants gagnent le **dernier pli**, ils gagnent aussi les points du talon, multipliés selon la taille du coup gagnant.</translation>
    </message>
    <message>
        <source>**Attackers under 80:** the banker's team stays on and goes up: 0 points gives 3 levels, under 40 gives 2 levels, under 80 gives 1 level. The banker's partner is the next banker.</source>
        <translation>**Attaquants sous 80 :** l’équipe du banquier reste en place et monte : 0 point donne 3 niveaux, moins de 40 donne 2 niveaux, moins de 80 donne 1 niveau. Le partenaire du banquier devient le banquier suivant.</translation>
    </message>
    <message>
        <source>**Attackers 80 or more:** they take over as banker's side. 80 to 119: no level change; 120+: 1 level; 160+: 2; 200: 3.</source>
        <translation>**Attaquants à 80 ou plus :** ils prennent la place du camp du banquier. 80 à 119 : pas de changement de niveau ; 120+ : 1 niveau ; 160+ : 2 ; 200 : 3.</translation>
    </message>
    <message>
        <source>Tap cards to pick them; trumps have a gold mark. **Hint** suggests a play.</source>
        <translation>Touchez des cartes pour les choisir ; les atouts portent une marque dorée. **Conseil** propose un coup.</translation>
    </message>
    <message>
        <source>When the rules force your play (your only pair of the suit led, or your last cards of a suit), those cards are selected for you and the cards you may not play are dimmed. On the last trick everyone's cards are shown and all of yours are selected.</source>
        <translation>Quand les règles imposent votre coup (votre seule paire de la couleur demandée, ou vos dernières cartes d’une couleur), ces cartes sont choisies pour vous et celles que vous ne pouvez pas jouer sont assombries. Au dernier pli, les cartes de chacun sont montrées et toutes les vôtres sont choisies.</translation>
    </message>
    <message>
        <source>Beat the dealer: get closer to 21 than the dealer without going over. Number cards count their number, court cards count 10, and an ace counts 11 or 1, whichever helps. Six decks are dealt from a shoe.</source>
        <translation>Battez le croupier : approchez-vous plus que lui de 21 sans le dépasser. Les cartes numérotées valent leur nombre, les figures 10, et un as 11 ou 1, selon ce qui vous arrange. Six jeux sont distribués depuis un sabot.</translation>
    </message>
    <message>
        <source>1. Bet with chips (5 to 500). Everyone gets two cards face up; the dealer gets one up and one down.</source>
        <translation>1. Misez des jetons (5 à 500). Chacun reçoit deux cartes face visible ; le croupier en reçoit une visible et une cachée.</translation>
    </message>
    <message>
        <source>2. **Blackjack** is an ace with a ten-valued card as your first two cards. It pays 3 to 2 at once, unless the dealer has one too: then it is a push.</source>
        <translation>2. Le **blackjack** est un as avec une carte valant dix comme deux premières cartes. Il paie 3 contre 2 sur-le-champ, sauf si le croupier en a un aussi : c’est alors une égalité.</translation>
    </message>
    <message>
        <source>3. On your turn: **Hit** takes a card, **Stand** keeps your total, **Double** doubles the bet for exactly one more card, **Split** turns a pair into two hands for another bet, and **Surrender** gives up half the bet.</source>
        <translation>3. À votre tour : **Tirer** prend une carte, **Rester** garde votre total, **Doubler** double la mise pour exactement une carte de plus, **Séparer** fait d’une paire deux mains pour une autre mise, et **Abandonner** cède la moitié de la mise.</translation>
    </message>
    <message>
        <source>4. Over 21 is a **bust**: the bet is lost even if the dealer busts later.</source>
        <translation>4. Au-delà de 21, c’est **sauté** : la mise est perdue même si le croupier saute ensuite.</translation>
    </message>
    <message>
        <source>5. The dealer turns the hole card and draws until 17 or more, standing on a soft 17. A higher total than the dealer's wins even money; equal totals push.</source>
        <translation>5. Le croupier retourne sa carte cachée et tire jusqu’à 17 ou plus, en restant sur un 17 souple. Un total plus haut que celui du croupier est payé 1 contre 1 ; des totaux égaux font match nul.</translation>
    </message>
    <message>
        <source>When the dealer shows an ace, you may insure for half your bet; insurance pays 2 to 1 if the dealer has blackjack. The dealer peeks under an ace or a ten, so a dealer blackjack ends the round before anyone doubles or splits.</source>
        <translation>Quand le croupier montre un as, vous pouvez vous assurer pour la moitié de votre mise ; l’assurance paie 2 contre 1 si le croupier a un blackjack. Le croupier jette un coup d’œil sous un as ou un dix, si bien qu’un blackjack du croupier termine la manche avant que quiconque double ou sépare.</translation>
    </message>
    <message>
        <source>Any two cards of the same value may be split, up to four hands. Split aces get one card each, and a 21 after a split is not a blackjack. Doubling after a split is allowed; surrendering after a split is not.</source>
        <translation>Deux cartes de même valeur peuvent être séparées, jusqu’à quatre mains. Les as séparés reçoivent une carte chacun, et un 21 après séparation n’est pas un blackjack. Doubler après séparation est permis ; abandonner après séparation ne l’est pas.</translation>
    </message>
    <message>
        <source>The Hint button gives the basic-strategy play for six decks, the best decision in the long run. The computer players use it too.</source>
        <translation>Le bouton Conseil donne le coup de la stratégie de base pour six jeux, la meilleure décision sur le long terme. Les joueurs ordinateur l’utilisent aussi.</translation>
    </message>
    <message>
        <source>The chips are play money. When you run out, a refill is free. The game keeps your biggest win and the number of hands you played.</source>
        <translation>Les jetons sont de l’argent fictif. Quand vous n’en avez plus, la recharge est gratuite. Le jeu garde votre plus gros gain et le nombre de mains jouées.</translation>
    </message>
    <message>
        <source>Four players get thirteen cards each and set them, in secret, into three poker hands: a **front** of three cards, a **middle** of five and a **back** of five. The back must be at least as strong as the middle, and the middle at least as strong as the front; otherwise the hand is a **foul** (倒水) and loses to everyone.</source>
        <translation>Quatre joueurs reçoivent treize cartes chacun et les rangent, en secret, en trois mains de poker : un **avant** de trois cartes, un **milieu** de cinq et un **arrière** de cinq. L’arrière doit être au moins aussi fort que le milieu, et le milieu au moins aussi fort que l’avant ; sinon la main est une **faute** (倒水) et perd contre tout le monde.</translation>
    </message>
    <message>
        <source>Every two players compare row against row, one point for each row won. Winning all three rows against someone is a **shot** (打槍) and doubles the points; shooting all three opponents is a **home run** (全壘打) and doubles everything again.</source>
        <translation>Chaque paire de joueurs compare rangée contre rangée, un point par rangée gagnée. Gagner les trois rangées contre quelqu’un est un **tir** (打槍) et double les points ; tirer sur les trois adversaires est un **grand chelem** (全壘打) et double encore le tout.</translation>
    </message>
    <message>
        <source>Some rows are worth more when they win: three of a kind in front 3, a full house in the middle 2, four of a kind in the middle 8 or at the back 4, a straight flush in the middle 10 or at the back 5.</source>
        <translation>Certaines rangées valent plus quand elles gagnent : un brelan à l’avant 3, un full au milieu 2, un carré au milieu 8 ou à l’arrière 4, une quinte flush au milieu 10 ou à l’arrière 5.</translation>
    </message>
    <message>
        <source>The front row has no straights or flushes: only high card, a pair or three of a kind count.</source>
        <translation>La rangée avant n’a ni suites ni couleurs : seuls la carte haute, une paire ou un brelan comptent.</translation>
    </message>
    <message>
        <source>Thirteen cards that form a special shape win without being set, for fixed points from every ordinary opponent; between two special hands, the higher one wins its points. The shapes: three straights or three flushes 3; six pairs 3; five pairs and a set 5; four sets 6; one colour, all small or all big 10; twelve royals 12; a dragon (ace to king) 13; three straight flushes 20; a one-suit dragon 26.</source>
        <translation>Treize cartes qui forment une figure spéciale gagnent sans être rangées, pour des points fixes contre chaque adversaire ordinaire ; entre deux mains spéciales, la plus haute gagne ses points. Les figures : trois suites ou trois couleurs 3 ; six paires 3 ; cinq paires et un brelan 5 ; quatre brelans 6 ; une seule teinte, tout petit ou tout grand 10 ; douze figures 12 ; un dragon (as au roi) 13 ; trois quintes flush 20 ; un dragon d’une seule couleur 26.</translation>
    </message>
    <message>
        <source>Tap cards, then tap a row to put them there; tap a placed card to take it back. **Auto** sets the rows the way the computer would, and you can change them afterwards. **Confirm** locks them in. The computer players set their cards with a full search of every split.</source>
        <translation>Touchez des cartes, puis une rangée pour les y poser ; touchez une carte posée pour la reprendre. **Auto** range les rangées comme le ferait l’ordinateur, et vous pouvez les modifier ensuite. **Confirmer** les fige. Les joueurs ordinateur rangent leurs cartes en examinant toutes les répartitions.</translation>
    </message>
    <message>
        <source>Open-Face Chinese Poker, Pineapple style, for three players. The same three rows as in Thirteen, but the cards are placed face up, a few at a time, and once placed they stay.</source>
        <translation>Open-Face Chinese Poker, version Pineapple, pour trois joueurs. Les mêmes trois rangées qu’au Treize, mais les cartes sont posées face visible, quelques-unes à la fois, et une fois posées elles restent.</translation>
    </message>
    <message>
        <source>1. Everyone gets five cards and places all five, in turn from the left of the button.</source>
        <translation>1. Chacun reçoit cinq cartes et les pose toutes les cinq, à tour de rôle en partant de la gauche du bouton.</translation>
    </message>
    <message>
        <source>2. Then four more turns: you get three cards, place two and throw one away face down. After that all thirteen are set.</source>
        <translation>2. Puis quatre tours de plus : vous recevez trois cartes, en posez deux et jetez la dernière face cachée. Après cela, les treize sont posées.</translation>
    </message>
    <message>
        <source>3. Rows are compared as in Thirteen: a point per row, and three more for a **scoop** (all three rows). A foul loses every row and pays the other side's royalties too.</source>
        <translation>3. Les rangées se comparent comme au Treize : un point par rangée, et trois de plus pour un **scoop** (les trois rangées). Une faute perd chaque rangée et paie aussi les royalties de l’autre camp.</translation>
    </message>
    <message>
        <source>Bonuses paid whatever the opponent holds (both players collect theirs, the difference changes hands):</source>
        <translation>Royalties payées quelle que soit la main adverse (chaque joueur encaisse les siennes, la différence change de mains) :</translation>
    </message>
    <message>
        <source>**Back**: straight 2, flush 4, full house 6, four of a kind 10, straight flush 15, royal flush 25.</source>
        <translation>**Arrière** : suite 2, couleur 4, full 6, carré 10, quinte flush 15, quinte flush royale 25.</translation>
    </message>
    <message>
        <source>**Middle**: three of a kind 2, straight 4, flush 8, full house 12, four of a kind 20, straight flush 30, royal flush 50.</source>
        <translation>**Milieu** : brelan 2, suite 4, couleur 8, full 12, carré 20, quinte flush 30, quinte flush royale 50.</translation>
    </message>
    <message>
        <source>**Front**: a pair of sixes 1 up to a pair of aces 9; three of a kind 10 (twos) up to 22 (aces).</source>
        <translation>**Avant** : d’une paire de six 1 jusqu’à une paire d’as 9 ; brelan 10 (de deux) jusqu’à 22 (d’as).</translation>
    </message>
    <message>
        <source>Queens or better in front without a foul sends you to **Fantasyland**: in the next hand you get fourteen cards at once, set thirteen in private and throw one away, before anyone else moves. You stay there with three of a kind in front, or four of a kind or better at the back.</source>
        <translation>Des dames ou mieux à l’avant sans faute vous envoient au **Fantasyland** : à la main suivante, vous recevez quatorze cartes d’un coup, en rangez treize à l’abri des regards et en jetez une, avant que quiconque joue. Vous y restez avec un brelan à l’avant, ou un carré ou mieux à l’arrière.</translation>
    </message>
    <message>
        <source>Tap a card, then a row. With three cards, tap **Throw away** for the one you do not want. **Done** ends your turn, and **Auto** lets the computer place for you. The computer players try every placement and play each one out many times to pick the best.</source>
        <translation>Touchez une carte, puis une rangée. Avec trois cartes, touchez **Jeter** pour celle dont vous ne voulez pas. **Terminé** finit votre tour, et **Auto** laisse l’ordinateur poser pour vous. Les joueurs ordinateur essaient chaque placement et le jouent jusqu’au bout de nombreuses fois pour choisir le meilleur.</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundation piles at the top right, one suit each, from the ace up to the king.</source>
        <translation>Placez les 52 cartes sur les quatre piles de fondation en haut à droite, une couleur chacune, de l’as jusqu’au roi.</translation>
    </message>
    <message>
        <source>Build the piles down in alternating colours: a red 6 goes on a black 7. A whole run of face-up cards moves at once. Only a king, or a run that starts with a king, may go into an empty pile. Moving a card off a pile turns over the card under it.</source>
        <translation>Construisez les piles en descendant et en alternant les couleurs : un 6 rouge va sur un 7 noir. Toute une suite de cartes visibles se déplace d’un coup. Seul un roi, ou une suite qui commence par un roi, peut aller sur une pile vide. Retirer une carte d’une pile retourne la carte en dessous.</translation>
    </message>
    <message>
        <source>Turn over the stock for more cards. In Draw 1, one card is turned at a time; in Draw 3, three are turned and only the top one can be played. When the stock runs out, the waste is turned back over, which costs points.</source>
        <translation>Retournez la pioche pour obtenir plus de cartes. En Tirage 1, une carte est retournée à la fois ; en Tirage 3, trois le sont et seule celle du dessus peut être jouée. Quand la pioche est vide, la défausse est retournée, ce qui coûte des points.</translation>
    </message>
    <message>
        <source>5 points for a card played from the waste to a pile and for turning a card over; 10 for a card to a foundation; minus 15 for taking one back down from a foundation; minus 100 (Draw 1) or minus 20 (Draw 3) each time the waste is turned back over.</source>
        <translation>5 points pour une carte jouée de la défausse vers une pile et pour une carte retournée ; 10 pour une carte sur une fondation ; moins 15 pour en redescendre une d’une fondation ; moins 100 (Tirage 1) ou moins 20 (Tirage 3) à chaque fois que la défausse est retournée.</translation>
    </message>
    <message>
        <source>Most random deals can be won, but not all of them. A winnable deal is one that a computer has proven can be won. The daily deal is the same for everyone. The hint follows a winning line when it finds one.</source>
        <translation>La plupart des donnes au hasard peuvent être gagnées, mais pas toutes. Une donne gagnable est une donne dont un ordinateur a prouvé qu’elle peut être gagnée. La donne du jour est la même pour tous. Le conseil suit une ligne gagnante quand il en trouve une.</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundations at the top right, one suit each, from the ace up to the king.</source>
        <translation>Placez les 52 cartes sur les quatre fondations en haut à droite, une couleur chacune, de l’as jusqu’au roi.</translation>
    </message>
    <message>
        <source>Every card is face up. Build the eight columns down in alternating colours: a red 6 goes on a black 7. A free cell holds any one card. Only a card from the end of a column can move.</source>
        <translation>Toutes les cartes sont visibles. Construisez les huit colonnes en descendant et en alternant les couleurs : un 6 rouge va sur un 7 noir. Une cellule libre accueille une carte quelconque. Seule la carte au bout d’une colonne peut bouger.</translation>
    </message>
    <message>
        <source>A run of cards can be moved in one go as long as there is room to carry it: the more free cells and empty columns, the longer the run. Tap a card and it goes where it can, or drag it.</source>
        <translation>Une suite de cartes peut être déplacée d’un coup tant qu’il y a de la place pour la porter : plus il y a de cellules libres et de colonnes vides, plus la suite peut être longue. Touchez une carte et elle va où elle peut, ou faites-la glisser.</translation>
    </message>
    <message>
        <source>Nearly every deal can be won. The deals are numbered as in the FreeCell game of Windows, so deal 1 here is deal 1 there. The hint follows a winning line when it finds one.</source>
        <translation>Presque toutes les donnes peuvent être gagnées. Les donnes sont numérotées comme dans le FreeCell de Windows : la donne 1 ici est la donne 1 là-bas. Le conseil suit une ligne gagnante quand il en trouve une.</translation>
    </message>
    <message>
        <source>Build the cards down from king to ace in one suit. A finished suit leaves the table. Clear all eight suits to win.</source>
        <translation>Construisez les cartes en descendant du roi à l’as dans une même couleur. Une couleur terminée quitte la table. Videz les huit couleurs pour gagner.</translation>
    </message>
    <message>
        <source>A card goes on a card one higher, of any suit, but only cards of one suit in order can be moved together. Moving a card off a column turns over the card under it. An empty column takes any card or run.</source>
        <translation>Une carte va sur une carte d’un rang plus haute, de n’importe quelle couleur, mais seules des cartes d’une même couleur dans l’ordre peuvent être déplacées ensemble. Retirer une carte d’une colonne retourne la carte en dessous. Une colonne vide accepte n’importe quelle carte ou suite.</translation>
    </message>
    <message>
        <source>When you run out of moves, tap the stock to deal a new row, one card on every column. You can only deal when no column is empty.</source>
        <translation>Quand vous n’avez plus de coups, touchez la pioche pour distribuer une nouvelle rangée, une carte sur chaque colonne. On ne peut distribuer que si aucune colonne n’est vide.</translation>
    </message>
    <message>
        <source>With one suit the game is gentle, with two it takes planning, and with four it is hard and many deals cannot be won. Winnable deals are ones that a computer has proven can be won.</source>
        <translation>Avec une couleur, le jeu est doux ; avec deux, il demande de la réflexion ; avec quatre, il est difficile et beaucoup de donnes ne peuvent pas être gagnées. Les donnes gagnables sont celles dont un ordinateur a prouvé qu’elles peuvent être gagnées.</translation>
    </message>
    <message>
        <source>You start with 500 points, lose one for every move, and win 100 for each suit you finish.</source>
        <translation>Vous commencez avec 500 points, en perdez un à chaque coup et en gagnez 100 pour chaque couleur terminée.</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Votre main</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>Cartes %1</translation>
    </message>
    <message>
        <source>their turn</source>
        <translation>à son tour</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>More time</source>
        <translation>Plus de temps</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <comment>1 second</comment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Raise to</source>
        <translation>Relancer à</translation>
    </message>
    <message>
        <source>Lower the raise</source>
        <translation>Baisser la relance</translation>
    </message>
    <message>
        <source>Increase the raise</source>
        <translation>Augmenter la relance</translation>
    </message>
    <message>
        <source>Double the raise</source>
        <translation>Doubler la relance</translation>
    </message>
    <message>
        <source>You are watching</source>
        <translation>Vous regardez</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Take a seat</source>
        <translation>Prendre place</translation>
    </message>
    <message>
        <source>There is no seat to take.</source>
        <translation>Aucune place n’est libre.</translation>
    </message>
    <message>
        <source>Watching the computers</source>
        <translation>Les ordinateurs jouent</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Mains</translation>
    </message>
    <message>
        <source>Recording mode</source>
        <translation>Mode enregistrement</translation>
    </message>
    <message>
        <source>No play beats that. Passing for you…</source>
        <translation>Rien ne bat cela. Vous passez…</translation>
    </message>
    <message>
        <source>Only one play is allowed. It is selected for you.</source>
        <translation>Un seul coup est permis. Il est sélectionné pour vous.</translation>
    </message>
    <message>
        <source>These cards must be played. They are selected for you.</source>
        <translation>Ces cartes doivent être jouées. Elles sont sélectionnées pour vous.</translation>
    </message>
    <message>
        <source>Only the bright cards can be played.</source>
        <translation>Seules les cartes claires sont jouables.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Manche %1</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>En spectateur</translation>
    </message>
    <message>
        <source>Ask for a seat</source>
        <translation>Demander une place</translation>
    </message>
    <message>
        <source>Not your turn.</source>
        <translation>Ce n’est pas votre tour.</translation>
    </message>
    <message>
        <source>Those cards do not make a play. Try a single, pair, three, or five cards.</source>
        <translation>Ces cartes ne forment pas un coup. Essayez une carte seule, une paire, un brelan ou cinq cartes.</translation>
    </message>
    <message>
        <source>The first play must include the 3 of clubs.</source>
        <translation>Le premier coup doit contenir le 3 de trèfle.</translation>
    </message>
    <message>
        <source>Beat the %1 or pass.</source>
        <translation>À battre : %1. Sinon, passez.</translation>
    </message>
    <message>
        <source>That play is not available.</source>
        <translation>Ce coup n’est pas possible.</translation>
    </message>
    <message>
        <source>Four of a kind!</source>
        <translation>Carré !</translation>
    </message>
    <message>
        <source>Straight flush!</source>
        <translation>Quinte flush !</translation>
    </message>
    <message>
        <source>Time's up · passed</source>
        <translation>Temps écoulé · passé</translation>
    </message>
    <message>
        <source>Time's up · played for you</source>
        <translation>Temps écoulé · joué pour vous</translation>
    </message>
    <message>
        <source>Round %1 · you %2</source>
        <translation>Manche %1 · vous %2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>%1 Rules</source>
        <translation>Règles : %1</translation>
    </message>
    <message>
        <source>%1 ran out of time</source>
        <translation>%1 a dépassé le temps imparti</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>Main %1</translation>
    </message>
    <message>
        <source>Round over</source>
        <translation>Manche terminée</translation>
    </message>
    <message>
        <source>You hold the 3 of clubs: lead with it</source>
        <translation>Vous avez le 3 de trèfle : entamez avec</translation>
    </message>
    <message>
        <source>Your lead. Play anything.</source>
        <translation>À vous d’entamer. Jouez ce que vous voulez.</translation>
    </message>
    <message>
        <source>Beat the %1, or pass</source>
        <translation>À battre : %1, sinon passez</translation>
    </message>
    <message>
        <source>Autopilot is playing for you…</source>
        <translation>Le pilote automatique joue pour vous…</translation>
    </message>
    <message>
        <source>%1 is thinking…</source>
        <translation>%1 réfléchit…</translation>
    </message>
    <message>
        <source>You lead with the 3 of clubs</source>
        <translation>Vous entamez avec le 3 de trèfle</translation>
    </message>
    <message>
        <source>You lead</source>
        <translation>Vous entamez</translation>
    </message>
    <message>
        <source>%1 leads with the 3 of clubs</source>
        <translation>%1 entame avec le 3 de trèfle</translation>
    </message>
    <message>
        <source>%1 leads</source>
        <translation>%1 entame</translation>
    </message>
    <message>
        <source>You went out first!</source>
        <translation>Vous avez fini en premier !</translation>
    </message>
    <message>
        <source>%1 went out first</source>
        <translation>%1 a fini en premier</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>A computer player takes your seat.</source>
        <translation>Un joueur ordinateur prend votre place.</translation>
    </message>
    <message>
        <source>The table closes for everyone.</source>
        <translation>La table ferme pour tout le monde.</translation>
    </message>
    <message>
        <source>The running score will be lost.</source>
        <translation>Le score en cours sera perdu.</translation>
    </message>
    <message>
        <source>out</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>A sharp player would pass here.</source>
        <translation>Un joueur avisé passerait ici.</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASSE</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Next Round</source>
        <translation>Manche suivante</translation>
    </message>
    <message>
        <source>Waiting for the host…</source>
        <translation>En attente de l’hôte…</translation>
    </message>
    <message>
        <source>Leave this game?</source>
        <translation>Quitter cette partie ?</translation>
    </message>
    <message>
        <source>Leave Game</source>
        <translation>Quitter la partie</translation>
    </message>
    <message>
        <source>Keep Playing</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the four seats.</source>
        <translation>Ce replay est endommagé : la place du joueur n’est aucune des quatre places.</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's dealt hands are not four hands of 13 different cards.</source>
        <translation>Ce replay est endommagé : les mains distribuées d’une manche ne sont pas quatre mains de 13 cartes différentes.</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's result does not have a score for every seat.</source>
        <translation>Ce replay est endommagé : le résultat d’une manche n’a pas de score pour chaque place.</translation>
    </message>
    <message>
        <source>This replay is damaged: it holds no round that can be shown.</source>
        <translation>Ce replay est endommagé : il ne contient aucune manche qui puisse être affichée.</translation>
    </message>
    <message>
        <source>There is no stored Big Two replay yet. Turn on recording in the settings and play a round.</source>
        <translation>Aucun replay de Big Two n’est encore enregistré. Activez l’enregistrement dans les réglages et jouez une manche.</translation>
    </message>
    <message>
        <source>This replay could not be found or read.</source>
        <translation>Ce replay est introuvable ou illisible.</translation>
    </message>
    <message>
        <source>The first team wins the deal</source>
        <translation>La première équipe remporte la donne</translation>
    </message>
    <message>
        <source>The second team wins the deal</source>
        <translation>La deuxième équipe remporte la donne</translation>
    </message>
    <message>
        <source>Deal %1 of %2 · trick %3</source>
        <translation>Donne %1 sur %2 · pli %3</translation>
    </message>
    <message>
        <source>%1 chose no trump suit</source>
        <translation>%1 a choisi sans-atout</translation>
    </message>
    <message>
        <source>%1 chose %2 as trump</source>
        <translation>%1 a choisi %2 comme atout</translation>
    </message>
    <message>
        <source>%1 buried the bottom</source>
        <translation>%1 a fait son écart</translation>
    </message>
    <message>
        <source>Nobody declared. %1 is the banker and chooses the trump suit.</source>
        <translation>Personne n’a annoncé. %1 est le banquier et choisit la couleur d’atout.</translation>
    </message>
    <message>
        <source>A replay shows the whole match again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>Un replay rejoue tout le match à partir des cartes enregistrées, coup par coup. Rien n’est deviné et aucun joueur ordinateur n’est consulté : c’est exactement ce qui s’est passé.</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a deal number to start that deal.</source>
        <translation>Utilisez les flèches pour avancer coup par coup ou pli par pli, faites glisser la barre pour aller à un pli, et touchez un numéro de donne pour commencer cette donne.</translation>
    </message>
    <message>
        <source>This game was recorded on a friend's device, so only that player's own cards are known.</source>
        <translation>Cette partie a été enregistrée sur l’appareil d’un ami : seules les cartes de ce joueur sont connues.</translation>
    </message>
    <message>
        <source>This replay holds no deal to show.</source>
        <translation>Ce replay ne contient aucune donne à montrer.</translation>
    </message>
    <message>
        <source>There is no stored Shengji replay yet. Turn on recording in the settings and play a deal.</source>
        <translation>Aucun replay de Shengji n’est encore enregistré. Activez l’enregistrement dans les réglages et jouez une donne.</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Manche %1 sur %2</translation>
    </message>
    <message>
        <source>The cards are dealt. Everyone's hand is face up.</source>
        <translation>Les cartes sont distribuées. Toutes les mains sont visibles.</translation>
    </message>
    <message>
        <source>You pass</source>
        <translation>Vous passez</translation>
    </message>
    <message>
        <source>%1 passes</source>
        <translation>%1 passe</translation>
    </message>
    <message>
        <source>You play</source>
        <translation>Vous jouez</translation>
    </message>
    <message>
        <source>%1 plays</source>
        <translation>%1 joue</translation>
    </message>
    <message>
        <source>You win the round</source>
        <translation>Vous gagnez la manche</translation>
    </message>
    <message>
        <source>%1 wins the round</source>
        <translation>%1 gagne la manche</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>À JOUER</translation>
    </message>
    <message>
        <source>Trick</source>
        <translation>Pli</translation>
    </message>
    <message>
        <source>Previous trick</source>
        <translation>Pli précédent</translation>
    </message>
    <message>
        <source>Previous play</source>
        <translation>Coup précédent</translation>
    </message>
    <message>
        <source>Next play</source>
        <translation>Coup suivant</translation>
    </message>
    <message>
        <source>Next trick</source>
        <translation>Pli suivant</translation>
    </message>
    <message>
        <source>Hide other hands</source>
        <translation>Cacher les autres mains</translation>
    </message>
    <message>
        <source>Show all hands</source>
        <translation>Montrer toutes les mains</translation>
    </message>
    <message>
        <source>A replay shows the whole game again from the recorded cards, play by play. Nothing is guessed and no computer player is asked: it is exactly what happened.</source>
        <translation>Un replay rejoue toute la partie à partir des cartes enregistrées, coup par coup. Rien n’est deviné et aucun joueur ordinateur n’est consulté : c’est exactement ce qui s’est passé.</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or tricks, drag the bar to jump to a trick, and tap a round number to start that round.</source>
        <translation>Utilisez les flèches pour avancer coup par coup ou pli par pli, faites glisser la barre pour aller à un pli, et touchez un numéro de manche pour commencer cette manche.</translation>
    </message>
    <message>
        <source>Face-up hands show everyone's cards. Hide them to see the game the way the player saw it.</source>
        <translation>Les mains visibles montrent les cartes de chacun. Cachez-les pour voir la partie comme le joueur l’a vue.</translation>
    </message>
    <message>
        <source>This replay cannot be shown</source>
        <translation>Ce replay ne peut pas être affiché</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Watch the Computers Play</source>
        <translation>Regarder l’ordinateur jouer</translation>
    </message>
    <message>
        <source>Pick a game and sit back. Pause, speed it up, or take a seat any time.</source>
        <translation>Choisissez un jeu et installez-vous. Mettez en pause, accélérez ou prenez place à tout moment.</translation>
    </message>
    <message>
        <source>Chinese games</source>
        <translation>Jeux chinois</translation>
    </message>
    <message>
        <source>Western games</source>
        <translation>Jeux occidentaux</translation>
    </message>
    <message>
        <source>Sit &amp; Go</source>
        <translation>Sit &amp; Go</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>A saved game will be replaced</source>
        <translation>Une partie enregistrée sera remplacée</translation>
    </message>
    <message>
        <source>Start a New Game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>You have a saved poker game. A new one replaces it. To keep it, resume it from the Poker Room instead.</source>
        <translation>Vous avez une partie de poker enregistrée. Une nouvelle la remplace. Pour la garder, reprenez-la plutôt depuis la salle de poker.</translation>
    </message>
    <message>
        <source>You have a saved %1 game. A new one replaces it. To keep it, resume it from the Card Room instead.</source>
        <translation>Vous avez une partie de %1 enregistrée. Une nouvelle la remplace. Pour la garder, reprenez-la plutôt depuis la salle de cartes.</translation>
    </message>
    <message>
        <source>Card Room</source>
        <translation>Salle de cartes</translation>
    </message>
    <message>
        <source>Vadedod Ored Ireze</source>
        <translation>Vadedod Ored Ireze</translation>
    </message>
    <message>
        <source>Solitaire, Big Two, Dou Dizhu, Shengji and Chinese Poker. Play the computer, or set up a table and let friends nearby join.</source>
        <translation>Solitaire, Big Two, Dou Dizhu, Shengji et poker chinois. Jouez contre l’ordinateur, ou ouvrez une table que vos amis à proximité peuvent rejoindre.</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em and Twenty-One: tournaments, cash tables and the dealer&apos;s table, with the computer or friends nearby.</source>
        <translation>Texas Hold’em et Vingt-et-un : tournois, tables de cash game et la table du croupier, contre l’ordinateur ou avec des amis à proximité.</translation>
    </message>
    <message>
        <source>Pick a door. Every room plays differently.</source>
        <translation>Choisissez une porte. Chaque salle se joue autrement.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>No ads</source>
        <translation>Sans publicité</translation>
    </message>
    <message>
        <source>Play money</source>
        <translation>Argent fictif</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>The dealer, %1</source>
        <translation>Le croupier, %1</translation>
    </message>
    <message>
        <source>Dealers on duty today</source>
        <translation>Croupiers de service aujourd’hui</translation>
    </message>
    <message>
        <source>Level %1, %2 belt</source>
        <translation>Niveau %1, ceinture %2</translation>
    </message>
    <message>
        <source>%1 belt</source>
        <translation>Ceinture %1</translation>
    </message>
    <message>
        <source>%1 / %2 XP to level %3</source>
        <translation>%1 / %2 XP jusqu’au niveau %3</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>Daily bonus ready</source>
        <translation>Bonus du jour disponible</translation>
    </message>
    <message>
        <source>White</source>
        <translation>blanche</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>verte</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>bleue</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>noire</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Disciple</source>
        <translation>Disciple</translation>
    </message>
    <message>
        <source>Warrior</source>
        <translation>Guerrier</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Grand maître</translation>
    </message>
    <message>
        <source>The hand history is full. The next hand replaces the oldest one (starred hands are kept).</source>
        <translation>L’historique des mains est plein. La prochaine main remplacera la plus ancienne (les mains favorites sont conservées).</translation>
    </message>
    <message>
        <source>The history is full. The next recording replaces the oldest one.</source>
        <translation>L’historique est plein. Le prochain enregistrement remplacera le plus ancien.</translation>
    </message>
    <message>
        <source>Game history</source>
        <translation>Historique des parties</translation>
    </message>
    <message>
        <source>No saved games yet. Turn on recording (in Settings, or when you set up a table) and your games are kept here.</source>
        <translation>Aucune partie enregistrée pour l’instant. Activez l’enregistrement (dans les réglages ou en préparant une table) et vos parties seront conservées ici.</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>Share log</source>
        <translation>Partager le journal</translation>
    </message>
    <message>
        <source>Copy log</source>
        <translation>Copier le journal</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>Journal copié</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Inachevée</translation>
    </message>
    <message>
        <source>levels %1 – %2</source>
        <translation>niveaux %1 – %2</translation>
    </message>
    <message>
        <source>partial view</source>
        <translation>vue partielle</translation>
    </message>
    <message>
        <source>from a saved game</source>
        <translation>d’une partie enregistrée</translation>
    </message>
    <message>
        <source>First team won</source>
        <translation>La première équipe a gagné</translation>
    </message>
    <message>
        <source>Second team won</source>
        <translation>La deuxième équipe a gagné</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnée</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdue</translation>
    </message>
    <message>
        <source>Set up a table</source>
        <translation>Préparer une table</translation>
    </message>
    <message>
        <source>Pick the game. Then play the computer right away, or wait for people to join. Empty seats are played by the computer, and people who arrive later can take one of those seats or just watch.</source>
        <translation>Choisissez le jeu. Jouez ensuite tout de suite contre l’ordinateur, ou attendez que d’autres vous rejoignent. L’ordinateur occupe les places vides, et ceux qui arrivent plus tard peuvent prendre l’une de ces places ou simplement regarder.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Texas Hold&apos;em</source>
        <translation>Texas Hold’em</translation>
    </message>
    <message>
        <source>Twenty-One</source>
        <translation>Vingt-et-un</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Cash table</source>
        <translation>Cash game</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Record this game</source>
        <translation>Enregistrer cette partie</translation>
    </message>
    <message>
        <source>Keep every hand you play, to replay from Hand History in the Vadedod Ored Ireze.</source>
        <translation>Conserver chaque main jouée, pour la revoir depuis l’historique des mains au Vadedod Ored Ireze.</translation>
    </message>
    <message>
        <source>Keep a replay of this sitting, to watch again from Game history in the Vadedod Ored Ireze.</source>
        <translation>Conserver un replay de cette séance, à revoir depuis l’historique des parties au Vadedod Ored Ireze.</translation>
    </message>
    <message>
        <source>Keep a replay you can watch again from Game history in the Card Room.</source>
        <translation>Conserver un replay à revoir depuis l’historique des parties dans la salle de cartes.</translation>
    </message>
    <message>
        <source>Play the Computer Now</source>
        <translation>Jouer contre l’ordinateur maintenant</translation>
    </message>
    <message>
        <source>Start right away. Nobody else can see this table.</source>
        <translation>Commencez tout de suite. Personne d’autre ne voit cette table.</translation>
    </message>
    <message>
        <source>Wait for Players</source>
        <translation>Attendre des joueurs</translation>
    </message>
    <message>
        <source>Open the table to people nearby. Start when you like.</source>
        <translation>Ouvrez la table aux personnes à proximité. Commencez quand vous voulez.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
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
        <translation>1 500 jetons. Les blinds montent toutes les 8 mains.</translation>
    </message>
    <message>
        <source>1,000 chips. Blinds rise every 5 hands. Quick and sharp.</source>
        <translation>1 000 jetons. Les blinds montent toutes les 5 mains. Rapide et tendu.</translation>
    </message>
    <message>
        <source>3,000 chips. Blinds rise every 10 hands. Room to outplay people.</source>
        <translation>3 000 jetons. Les blinds montent toutes les 10 mains. De quoi surclasser vos adversaires.</translation>
    </message>
    <message>
        <source>4 players. Shed your cards first. 2 is the highest card.</source>
        <translation>4 joueurs. Débarrassez-vous de vos cartes en premier. Le 2 est la carte la plus forte.</translation>
    </message>
    <message>
        <source>3 players. Bid to be the landlord against two peasants. Bombs and the rocket.</source>
        <translation>3 joueurs. Enchérissez pour être le propriétaire contre deux paysans. Bombes et fusée.</translation>
    </message>
    <message>
        <source>4 players, 2 teams. Trump, tractors and points. Climb from 2 to Ace.</source>
        <translation>4 joueurs, 2 équipes. Atout, tracteurs et points. Montez du 2 jusqu’à l’as.</translation>
    </message>
    <message>
        <source>Beat the dealer to 21. Double, split, insurance. Blackjack pays 3 to 2.</source>
        <translation>Approchez-vous de 21 mieux que le croupier. Doubler, séparer, assurance. Le blackjack paie 3 contre 2.</translation>
    </message>
    <message>
        <source>Concourse</source>
        <translation>Hall</translation>
    </message>
    <message>
        <source>Play the computer now, or wait for friends nearby to join. Empty seats are played by the computer.</source>
        <translation>Jouez tout de suite contre l’ordinateur ou attendez que des amis à proximité vous rejoignent. L’ordinateur occupe les places libres.</translation>
    </message>
    <message>
        <source>Resume %1</source>
        <translation>Reprendre %1</translation>
    </message>
    <message>
        <source>Their seats are kept: %1</source>
        <translation>Leurs places sont gardées : %1</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Sit &amp; Go tournaments and cash tables</source>
        <translation>Tournois Sit &amp; Go et cash games</translation>
    </message>
    <message>
        <source>Play the computer</source>
        <translation>Jouer contre l’ordinateur</translation>
    </message>
    <message>
        <source>Start a game right away.</source>
        <translation>Lancez une partie tout de suite.</translation>
    </message>
    <message>
        <source>Discard the saved game?</source>
        <translation>Supprimer la partie enregistrée ?</translation>
    </message>
    <message>
        <source>The chip counts are lost.</source>
        <translation>Les tapis seront perdus.</translation>
    </message>
    <message>
        <source>The scores and levels are lost.</source>
        <translation>Les scores et les niveaux seront perdus.</translation>
    </message>
    <message>
        <source>Keep It</source>
        <translation>La garder</translation>
    </message>
    <message>
        <source>Place your bet.</source>
        <translation>Faites vos jeux.</translation>
    </message>
    <message>
        <source>Here are some fresh chips.</source>
        <translation>Voici des jetons neufs.</translation>
    </message>
    <message>
        <source>New shoe.</source>
        <translation>Nouveau sabot.</translation>
    </message>
    <message>
        <source>Blackjack!</source>
        <translation>Blackjack !</translation>
    </message>
    <message>
        <source>Insurance?</source>
        <translation>Assurance ?</translation>
    </message>
    <message>
        <source>Dealer has blackjack.</source>
        <translation>Le croupier a blackjack.</translation>
    </message>
    <message>
        <source>No blackjack. Play on.</source>
        <translation>Pas de blackjack. On continue.</translation>
    </message>
    <message>
        <source>Dealer busts.</source>
        <translation>Le croupier saute.</translation>
    </message>
    <message>
        <source>Dealer has %1.</source>
        <translation>Le croupier a %1.</translation>
    </message>
    <message>
        <source>That is not available now.</source>
        <translation>Ce n’est pas possible maintenant.</translation>
    </message>
    <message>
        <source>Not enough chips to double.</source>
        <translation>Pas assez de jetons pour doubler.</translation>
    </message>
    <message>
        <source>Not enough chips to split.</source>
        <translation>Pas assez de jetons pour séparer.</translation>
    </message>
    <message>
        <source>Not enough chips for insurance.</source>
        <translation>Pas assez de jetons pour l’assurance.</translation>
    </message>
    <message>
        <source>Bust</source>
        <translation>Sauté</translation>
    </message>
    <message>
        <source>Too many.</source>
        <translation>Trop.</translation>
    </message>
    <message>
        <source>Twenty-one!</source>
        <translation>Vingt-et-un !</translation>
    </message>
    <message>
        <source>Time's up · stand</source>
        <translation>Temps écoulé · reste</translation>
    </message>
    <message>
        <source>Blackjack · +%1</source>
        <translation>Blackjack · +%1</translation>
    </message>
    <message>
        <source>You win · +%1</source>
        <translation>Gagné · +%1</translation>
    </message>
    <message>
        <source>Tap a card first, then a row.</source>
        <translation>Touchez d’abord une carte, puis une rangée.</translation>
    </message>
    <message>
        <source>The %1 is full.</source>
        <translation>%1 : plus de place.</translation>
    </message>
    <message>
        <source>Throw one card away.</source>
        <translation>Défaussez une carte.</translation>
    </message>
    <message>
        <source>Tap the card to throw away.</source>
        <translation>Touchez la carte à défausser.</translation>
    </message>
    <message>
        <source>Nothing is thrown away this turn.</source>
        <translation>Rien n’est défaussé ce tour-ci.</translation>
    </message>
    <message>
        <source>Place every card (and throw one away) first.</source>
        <translation>Placez d’abord toutes les cartes (et défaussez-en une).</translation>
    </message>
    <message>
        <source>Only the %1 has room: placed for you.</source>
        <translation>%1 : seule rangée libre, cartes placées pour vous.</translation>
    </message>
    <message>
        <source>The last card is the one to throw away.</source>
        <translation>La dernière carte est celle à défausser.</translation>
    </message>
    <message>
        <source>Suggestion: %1.</source>
        <translation>Suggestion : %1.</translation>
    </message>
    <message>
        <source>Suggestion: %1; throw away %2.</source>
        <translation>Suggestion : %1 ; défaussez %2.</translation>
    </message>
    <message>
        <source>Time&apos;s up · placed for you</source>
        <translation>Temps écoulé · placé pour vous</translation>
    </message>
    <message>
        <source>Fantasyland!</source>
        <translation>Fantasyland !</translation>
    </message>
    <message>
        <source>Foul · %1</source>
        <translation>Faute · %1</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Égalité</translation>
    </message>
    <message>
        <source>Felt</source>
        <translation>Tapis</translation>
    </message>
    <message>
        <source>The table cloth and rail</source>
        <translation>Le tapis et la bordure</translation>
    </message>
    <message>
        <source>Card back</source>
        <translation>Dos des cartes</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Four-colour suits are easier to tell apart at a glance</source>
        <translation>Avec quatre teintes, les couleurs se distinguent d’un coup d’œil</translation>
    </message>
    <message>
        <source>Four-colour suits</source>
        <translation>Jeu à quatre couleurs</translation>
    </message>
    <message>
        <source>Larger cards</source>
        <translation>Cartes plus grandes</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>How you look at the table</source>
        <translation>Votre allure à table</translation>
    </message>
    <message>
        <source>Players at a nearby table see a picture made from your name.</source>
        <translation>Les joueurs à proximité voient une image créée à partir de votre nom.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Initials</source>
        <translation>Initiales</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>Couleur %1</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>On duty today</source>
        <translation>De service aujourd’hui</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Croupier</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Rewards</source>
        <translation>Récompenses</translation>
    </message>
    <message>
        <source>Daily bonus</source>
        <translation>Bonus du jour</translation>
    </message>
    <message>
        <source>Claimed</source>
        <translation>Récupéré</translation>
    </message>
    <message>
        <source>Claim +%1</source>
        <translation>Récupérer +%1</translation>
    </message>
    <message>
        <source>Today&apos;s missions</source>
        <translation>Missions du jour</translation>
    </message>
    <message>
        <source>New ones every day</source>
        <translation>De nouvelles chaque jour</translation>
    </message>
    <message>
        <source>Belts</source>
        <translation>Ceintures</translation>
    </message>
    <message>
        <source>Rank by level</source>
        <translation>Rang selon le niveau</translation>
    </message>
    <message>
        <source>Opens next</source>
        <translation>Prochains déblocages</translation>
    </message>
    <message>
        <source>Style items you unlock by levelling up</source>
        <translation>Éléments de style débloqués en montant de niveau</translation>
    </message>
    <message>
        <source>Everything is unlocked.</source>
        <translation>Tout est débloqué.</translation>
    </message>
    <message>
        <source>Open Style</source>
        <translation>Ouvrir le style</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>%1 of %2 earned · +%3 XP each</source>
        <translation>%1 sur %2 obtenus · +%3 XP chacun</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Friendly</source>
        <translation>Amical</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Redoutable</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 secondes</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 secondes</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>%1 of %2 · %3</source>
        <translation>%1 sur %2 · %3</translation>
    </message>
    <message>
        <source>Place %1 of %2</source>
        <translation>Place %1 sur %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 XP in all · %2 to level %3</source>
        <translation>%1 XP au total · %2 avant le niveau %3</translation>
    </message>
    <message>
        <source>Next rank: %1, at level %2</source>
        <translation>Rang suivant : %1, au niveau %2</translation>
    </message>
    <message>
        <source>Next belt: %1, at level %2</source>
        <translation>Ceinture suivante : %1, au niveau %2</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Start a streak</source>
        <translation>Commencez une série</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Tous les jeux</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Joués</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taux de victoire</translation>
    </message>
    <message>
        <source>By game</source>
        <translation>Par jeu</translation>
    </message>
    <message>
        <source>Tap a game for its own numbers. Hold&apos;em counts hands; the other games count rounds or finished games.</source>
        <translation>Touchez un jeu pour voir ses chiffres. Le Hold’em compte les mains ; les autres jeux comptent les manches ou les parties terminées.</translation>
    </message>
    <message>
        <source>Hands played</source>
        <translation>Mains jouées</translation>
    </message>
    <message>
        <source>Biggest pot won</source>
        <translation>Plus gros pot gagné</translation>
    </message>
    <message>
        <source>Best hand won</source>
        <translation>Meilleure main gagnante</translation>
    </message>
    <message>
        <source>How you play at Hold&apos;em</source>
        <translation>Votre jeu au Hold’em</translation>
    </message>
    <message>
        <source>From the hands you recorded in Hand History (recording is off until you turn it on).</source>
        <translation>D’après les mains enregistrées dans l’historique (l’enregistrement est désactivé tant que vous ne l’activez pas).</translation>
    </message>
    <message>
        <source>Hold&apos;em tournaments</source>
        <translation>Tournois de Hold’em</translation>
    </message>
    <message>
        <source>Best finish</source>
        <translation>Meilleur classement</translation>
    </message>
    <message>
        <source>No games played yet.</source>
        <translation>Aucune partie jouée pour l’instant.</translation>
    </message>
    <message>
        <source>Chips won or lost, in all</source>
        <translation>Jetons gagnés ou perdus, au total</translation>
    </message>
    <message>
        <source>Points, in all</source>
        <translation>Points au total</translation>
    </message>
    <message>
        <source>Best round</source>
        <translation>Meilleure manche</translation>
    </message>
    <message>
        <source>Chips now</source>
        <translation>Jetons actuels</translation>
    </message>
    <message>
        <source>Most chips ever</source>
        <translation>Record de jetons</translation>
    </message>
    <message>
        <source>Play 10 hands to see your style.</source>
        <translation>Jouez 10 mains pour voir votre style.</translation>
    </message>
    <message>
        <source>Loose and passive: you see many flops and call a lot.</source>
        <translation>Large et passif : vous voyez beaucoup de flops et suivez souvent.</translation>
    </message>
    <message>
        <source>Tight and careful: you wait for good hands.</source>
        <translation>Serré et prudent : vous attendez les bonnes mains.</translation>
    </message>
    <message>
        <source>Loose and aggressive: you play many hands and push.</source>
        <translation>Large et agressif : vous jouez beaucoup de mains et poussez.</translation>
    </message>
    <message>
        <source>Tight and aggressive: few hands, played hard.</source>
        <translation>Serré et agressif : peu de mains, jouées fort.</translation>
    </message>
    <message>
        <source>%1 felt</source>
        <translation>Tapis %1</translation>
    </message>
    <message>
        <source>%1 avatar frame</source>
        <translation>Cadre d’avatar %1</translation>
    </message>
    <message>
        <source>%1, opens at level %2</source>
        <translation>%1, débloqué au niveau %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Show the dealer</source>
        <translation>Afficher le croupier</translation>
    </message>
    <message>
        <source>Recording is off until you turn it on. Games against the computer that you only watch are never recorded.</source>
        <translation>L’enregistrement est désactivé tant que vous ne l’activez pas. Les parties entre ordinateurs que vous ne faites que regarder ne sont jamais enregistrées.</translation>
    </message>
    <message>
        <source>Record my games</source>
        <translation>Enregistrer mes parties</translation>
    </message>
    <message>
        <source>Clear game history</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>When the clock runs out the table checks if it can, otherwise folds. The dealer always deals the next hand by themselves. Card games (Big Two, Dou Dizhu, Shengji) use the same clock: when it runs out, a safe move is played for you.</source>
        <translation>Quand le temps est écoulé, la table passe parole si possible, sinon se couche. Le croupier distribue toujours la main suivante de lui-même. Les jeux de cartes (Big Two, Dou Dizhu, Shengji) utilisent le même chrono : à la fin, un coup sûr est joué pour vous.</translation>
    </message>
    <message>
        <source>Odds coach</source>
        <translation>Coach de cotes</translation>
    </message>
    <message>
        <source>Shows your chance to win and whether the price to call is worth it.</source>
        <translation>Affiche vos chances de gagner et si le prix pour suivre en vaut la peine.</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Reset Level and Rewards</source>
        <translation>Réinitialiser niveau et récompenses</translation>
    </message>
    <message>
        <source>Delete all saved games?</source>
        <translation>Supprimer toutes les parties enregistrées ?</translation>
    </message>
    <message>
        <source>Every recorded game and Hold&apos;em hand is removed from this device, starred ones too.</source>
        <translation>Chaque partie et main de Hold’em enregistrée est supprimée de cet appareil, même les favorites.</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Les garder</translation>
    </message>
    <message>
        <source>Reset your level, belt, missions and achievements?</source>
        <translation>Réinitialiser votre niveau, ceinture, missions et succès ?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>Réinitialiser toutes les statistiques ?</translation>
    </message>
    <message>
        <source>Your Hold&apos;em figures and every card game&apos;s records are cleared, and your chips go back to 1,000. Your level and rewards stay.</source>
        <translation>Vos chiffres de Hold’em et les résultats de chaque jeu de cartes sont effacés, et vos jetons reviennent à 1 000. Votre niveau et vos récompenses restent.</translation>
    </message>
    <message>
        <source>Hands analysed</source>
        <translation>Mains analysées</translation>
    </message>
    <message>
        <source>Hands you play</source>
        <translation>Mains jouées</translation>
    </message>
    <message>
        <source>Raise before the flop</source>
        <translation>Relance avant le flop</translation>
    </message>
    <message>
        <source>See the flop</source>
        <translation>Flop vu</translation>
    </message>
    <message>
        <source>Raises per call after the flop</source>
        <translation>Relances par suivi après le flop</translation>
    </message>
    <message>
        <source>Showdowns won</source>
        <translation>Abattages gagnés</translation>
    </message>
    <message>
        <source>Could not connect to the table. Check that this computer is on the same local network as the host and that the Avahi service is running, and try again.</source>
        <translation>Impossible de se connecter à la table. Vérifiez que cet ordinateur est sur le même réseau local que l’hôte et que le service Avahi fonctionne, puis réessayez.</translation>
    </message>
    <message>
        <source>Others cannot see this table: nearby tables need the Avahi service (avahi-daemon) running on this computer.</source>
        <translation>Les autres ne peuvent pas voir cette table : les tables à proximité ont besoin du service Avahi (avahi-daemon) sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Others cannot see this table. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>Les autres ne peuvent pas voir cette table. Vérifiez que le service Avahi fonctionne et que cet ordinateur est sur le même réseau local que les autres joueurs.</translation>
    </message>
    <message>
        <source>Nearby tables need the Avahi service (avahi-daemon), which is not running on this computer.</source>
        <translation>Les tables à proximité ont besoin du service Avahi (avahi-daemon), qui ne fonctionne pas sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Nearby tables are not available: a part of this program is missing. Installing it again may help.</source>
        <translation>Les tables à proximité ne sont pas disponibles : une partie de ce programme est manquante. Le réinstaller peut aider.</translation>
    </message>
    <message>
        <source>Could not search for tables. Check that the Avahi service is running and that this computer is on the same local network as the other players.</source>
        <translation>Impossible de chercher des tables. Vérifiez que le service Avahi fonctionne et que cet ordinateur est sur le même réseau local que les autres joueurs.</translation>
    </message>
    <message>
        <source>Nobody bid. New deal.</source>
        <translation>Personne n’a enchéri. Nouvelle donne.</translation>
    </message>
    <message>
        <source>You are the landlord</source>
        <translation>Vous êtes le propriétaire</translation>
    </message>
    <message>
        <source>%1 is the landlord</source>
        <translation>%1 est le propriétaire</translation>
    </message>
    <message>
        <source>Bomb!  ×2</source>
        <translation>Bombe !  ×2</translation>
    </message>
    <message>
        <source>Rocket!  ×2</source>
        <translation>Fusée !  ×2</translation>
    </message>
    <message>
        <source>Spring!  ×2</source>
        <translation>Printemps !  ×2</translation>
    </message>
    <message>
        <source>Reverse spring!  ×2</source>
        <translation>Printemps inversé !  ×2</translation>
    </message>
    <message>
        <source>Time's up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Too weak.</source>
        <translation>Trop faible.</translation>
    </message>
    <message>
        <source>BUBBLE</source>
        <translation>BULLE</translation>
    </message>
    <message>
        <source>IN THE MONEY</source>
        <translation>PLACES PAYÉES</translation>
    </message>
    <message>
        <source>HEADS-UP</source>
        <translation>TÊTE-À-TÊTE</translation>
    </message>
    <message>
        <source>The next player out finishes without a prize.</source>
        <translation>Le prochain éliminé repart sans prix.</translation>
    </message>
    <message>
        <source>Everyone left has won something.</source>
        <translation>Tous les joueurs restants ont gagné quelque chose.</translation>
    </message>
    <message>
        <source>Two players left.</source>
        <translation>Plus que deux joueurs.</translation>
    </message>
    <message>
        <source>Check / Fold</source>
        <translation>Parole / Coucher</translation>
    </message>
    <message>
        <source>Call any</source>
        <translation>Suivre tout</translation>
    </message>
    <message>
        <source>All in!</source>
        <translation>Tapis !</translation>
    </message>
    <message>
        <source>What a pot!</source>
        <translation>Quel pot !</translation>
    </message>
    <message>
        <source>The bubble!</source>
        <translation>La bulle !</translation>
    </message>
    <message>
        <source>In the money</source>
        <translation>Dans les places payées</translation>
    </message>
    <message>
        <source>Heads-up!</source>
        <translation>Tête-à-tête !</translation>
    </message>
    <message>
        <source>Blinds up!</source>
        <translation>Les blinds montent !</translation>
    </message>
    <message>
        <source>BLINDS UP</source>
        <translation>HAUSSE DES BLINDS</translation>
    </message>
    <message>
        <source>Good luck!</source>
        <translation>Bonne chance !</translation>
    </message>
    <message>
        <source>A big one!</source>
        <translation>Un gros lot !</translation>
    </message>
    <message>
        <source>Let&apos;s play!</source>
        <translation>C’est parti !</translation>
    </message>
    <message>
        <source>Champion!</source>
        <translation>Champion !</translation>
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
        <translation>Merci beaucoup !</translation>
    </message>
    <message>
        <source>Thanks, %1!</source>
        <translation>Merci, %1 !</translation>
    </message>
    <message>
        <source>friend</source>
        <translation>l’ami</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>Moves %1</source>
        <translation>Coups %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Your game is saved. You can pick it up where you left off.</source>
        <translation>Votre partie est enregistrée. Vous pourrez la reprendre où vous l’avez laissée.</translation>
    </message>
    <message>
        <source>Deal Again</source>
        <translation>Redistribuer</translation>
    </message>
    <message>
        <source>New Deal</source>
        <translation>Nouvelle donne</translation>
    </message>
    <message>
        <source>New Deal · %1</source>
        <translation>Nouvelle donne · %1</translation>
    </message>
    <message>
        <source>Winnable Deal</source>
        <translation>Donne gagnable</translation>
    </message>
    <message>
        <source>Daily Deal</source>
        <translation>Donne du jour</translation>
    </message>
    <message>
        <source>Watch It Solve Itself</source>
        <translation>Regarder la résolution</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Résolu !</translation>
    </message>
    <message>
        <source>You won!</source>
        <translation>Vous avez gagné !</translation>
    </message>
    <message>
        <source>The next deal starts by itself.</source>
        <translation>La donne suivante commence d’elle-même.</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Gagnable</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Du jour</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Nouveau meilleur temps !</translation>
    </message>
    <message>
        <source>Fewest moves yet!</source>
        <translation>Jamais si peu de coups !</translation>
    </message>
    <message>
        <source>New best score!</source>
        <translation>Nouveau meilleur score !</translation>
    </message>
    <message>
        <source>No moves left. Try undo, or start a new game.</source>
        <translation>Plus aucun coup. Annulez ou commencez une nouvelle partie.</translation>
    </message>
    <message>
        <source>%1 is deciding…</source>
        <translation>%1 réfléchit…</translation>
    </message>
    <message>
        <source>Highest bid is %1. Outbid it or pass.</source>
        <translation>L’enchère la plus haute est %1. Surenchérissez ou passez.</translation>
    </message>
    <message>
        <source>Bid 1, 2 or 3 to be the landlord, or pass</source>
        <translation>Enchérissez 1, 2 ou 3 pour être le propriétaire, ou passez</translation>
    </message>
    <message>
        <source>BID %1</source>
        <translation>ENCHÈRE %1</translation>
    </message>
    <message>
        <source>NO BID</source>
        <translation>PAS D’ENCHÈRE</translation>
    </message>
    <message>
        <source>LANDLORD</source>
        <translation>PROPRIÉTAIRE</translation>
    </message>
    <message>
        <source>Landlord</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Peasant</source>
        <translation>Paysan</translation>
    </message>
    <message>
        <source>You bid %1</source>
        <translation>Vous avez enchéri %1</translation>
    </message>
    <message>
        <source>Bid %1</source>
        <translation>Enchère %1</translation>
    </message>
    <message>
        <source>You passed</source>
        <translation>Vous avez passé</translation>
    </message>
    <message>
        <source>The landlord wins</source>
        <translation>Le propriétaire gagne</translation>
    </message>
    <message>
        <source>The peasants win</source>
        <translation>Les paysans gagnent</translation>
    </message>
    <message>
        <source>Spring ×2</source>
        <translation>Printemps ×2</translation>
    </message>
    <message>
        <source>landlord</source>
        <translation>propriétaire</translation>
    </message>
    <message>
        <source>peasant</source>
        <translation>paysan</translation>
    </message>
    <message>
        <source>Landlord's three</source>
        <translation>Les trois du propriétaire</translation>
    </message>
    <message>
        <source>Extra three</source>
        <translation>Trois en plus</translation>
    </message>
    <message>
        <source>No bid</source>
        <translation>Pas d’enchère</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>POT</translation>
    </message>
    <message>
        <source>The connection to the online account failed.</source>
        <translation>La connexion au compte en ligne a échoué.</translation>
    </message>
    <message>
        <source>The online account refused the address or password. Check them in Settings.</source>
        <translation>Le compte en ligne a refusé l’adresse ou le mot de passe. Vérifiez-les dans les réglages.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be trusted, so the connection was not made.</source>
        <translation>Le certificat du serveur n’est pas digne de confiance : la connexion n’a pas été établie.</translation>
    </message>
    <message>
        <source>Could not reach the server of the online account.</source>
        <translation>Impossible de joindre le serveur du compte en ligne.</translation>
    </message>
    <message>
        <source>The connection to the online account was lost.</source>
        <translation>La connexion au compte en ligne a été perdue.</translation>
    </message>
    <message>
        <source>The message is too large to send.</source>
        <translation>Le message est trop volumineux pour être envoyé.</translation>
    </message>
    <message>
        <source>Online play is not available: a part of this program is missing. Installing it again may help.</source>
        <translation>Le jeu en ligne n’est pas disponible : une partie de ce programme est manquante. Le réinstaller peut aider.</translation>
    </message>
    <message>
        <source>Could not set up the online table.</source>
        <translation>Impossible de préparer la table en ligne.</translation>
    </message>
    <message>
        <source>ALL IN</source>
        <translation>TAPIS</translation>
    </message>
    <message>
        <source>Says %1</source>
        <translation>Dit %1</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Envoyer %1</translation>
    </message>
    <message>
        <source>Tip the dealer · %1</source>
        <translation>Pourboire au croupier · %1</translation>
    </message>
    <message>
        <source>Tip the dealer between hands</source>
        <translation>Pourboire au croupier entre les mains</translation>
    </message>
    <message>
        <source>This replay is damaged: its player's seat is not one of the three seats.</source>
        <translation>Ce replay est endommagé : la place du joueur n’est pas l’une des trois places.</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's cards are not three hands of 17 and a bottom of 3 from one deck.</source>
        <translation>Ce replay est endommagé : les cartes d’une donne ne sont pas trois mains de 17 et 3 cartes mises de côté d’un même jeu.</translation>
    </message>
    <message>
        <source>This replay is damaged: a deal's result does not name its seats or score every seat.</source>
        <translation>Ce replay est endommagé : le résultat d’une donne ne nomme pas ses places ou ne compte pas chaque place.</translation>
    </message>
    <message>
        <source>There is no stored Dou Dizhu replay yet. Turn on recording in the settings and play a round.</source>
        <translation>Aucun replay de Dou Dizhu n’est encore enregistré. Activez l’enregistrement dans les réglages et jouez une manche.</translation>
    </message>
    <message>
        <source>You pass on the bid</source>
        <translation>Vous passez à l’enchère</translation>
    </message>
    <message>
        <source>%1 passes on the bid</source>
        <translation>%1 passe à l’enchère</translation>
    </message>
    <message>
        <source>%1 bids %2</source>
        <translation>%1 enchérit %2</translation>
    </message>
    <message>
        <source>You play a bomb!</source>
        <translation>Vous jouez une bombe !</translation>
    </message>
    <message>
        <source>%1 plays a bomb!</source>
        <translation>%1 joue une bombe !</translation>
    </message>
    <message>
        <source>You win as landlord</source>
        <translation>Vous gagnez en propriétaire</translation>
    </message>
    <message>
        <source>%1 wins as landlord</source>
        <translation>%1 gagne en propriétaire</translation>
    </message>
    <message>
        <source>Landlord: %1</source>
        <translation>Propriétaire : %1</translation>
    </message>
    <message>
        <source>%1: no bid</source>
        <translation>%1 : pas d’enchère</translation>
    </message>
    <message>
        <source>%1: bid %2</source>
        <translation>%1 : enchère %2</translation>
    </message>
    <message>
        <source>The landlord wins the round</source>
        <translation>Le propriétaire gagne la manche</translation>
    </message>
    <message>
        <source>The peasants win the round</source>
        <translation>Les paysans gagnent la manche</translation>
    </message>
    <message>
        <source>spring</source>
        <translation>printemps</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Enchère</translation>
    </message>
    <message>
        <source>%1 declines insurance</source>
        <translation>%1 refuse l’assurance</translation>
    </message>
    <message>
        <source>%1 doubles down</source>
        <translation>%1 double</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 tire une carte</translation>
    </message>
    <message>
        <source>%1 splits</source>
        <translation>%1 sépare</translation>
    </message>
    <message>
        <source>%1 stands</source>
        <translation>%1 reste</translation>
    </message>
    <message>
        <source>%1 surrenders</source>
        <translation>%1 abandonne</translation>
    </message>
    <message>
        <source>%1 takes insurance</source>
        <translation>%1 prend l’assurance</translation>
    </message>
    <message>
        <source>A replay shows the rounds again from the recorded cards and decisions, one at a time. Nothing is guessed: it is exactly what happened.</source>
        <translation>Un replay rejoue les manches à partir des cartes et des décisions enregistrées, une à une. Rien n’est deviné : c’est exactement ce qui s’est passé.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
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
        <translation>LE BLACKJACK PAIE 3 CONTRE 2</translation>
    </message>
    <message>
        <source>BUST</source>
        <translation>SAUTÉ</translation>
    </message>
    <message>
        <source>BUST %1</source>
        <translation>SAUTÉ %1</translation>
    </message>
    <message>
        <source>Basic strategy says: double down.</source>
        <translation>La stratégie de base dit : doubler.</translation>
    </message>
    <message>
        <source>Basic strategy says: hit.</source>
        <translation>La stratégie de base dit : tirer.</translation>
    </message>
    <message>
        <source>Basic strategy says: split.</source>
        <translation>La stratégie de base dit : séparer.</translation>
    </message>
    <message>
        <source>Basic strategy says: stand.</source>
        <translation>La stratégie de base dit : rester.</translation>
    </message>
    <message>
        <source>Basic strategy says: surrender.</source>
        <translation>La stratégie de base dit : abandonner.</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Bust · %1</source>
        <translation>Sauté · %1</translation>
    </message>
    <message>
        <source>Clear bet</source>
        <translation>Effacer la mise</translation>
    </message>
    <message>
        <source>DEALER STANDS ON 17 · INSURANCE PAYS 2 TO 1</source>
        <translation>LE CROUPIER RESTE À 17 · L’ASSURANCE PAIE 2 CONTRE 1</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>DOUBLÉ</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Distribuer</translation>
    </message>
    <message>
        <source>You are %1 in chips.</source>
        <translation>Vous êtes %1 au classement des tapis.</translation>
    </message>
    <message>
        <source>You are %1 in chips · below the average.</source>
        <translation>Vous êtes %1 au classement des tapis · sous la moyenne.</translation>
    </message>
    <message>
        <source>You are %1 in chips · above the average.</source>
        <translation>Vous êtes %1 au classement des tapis · au-dessus de la moyenne.</translation>
    </message>
    <message>
        <source>Play-money prizes are XP. %1 XP in all.</source>
        <translation>Les prix en argent fictif sont des XP. %1 XP en tout.</translation>
    </message>
    <message>
        <source>Jackpot ×%1: the %2 XP pool becomes %3 XP. A spin this big comes up 1 in %4.</source>
        <translation>Jackpot ×%1 : la cagnotte de %2 XP devient %3 XP. Un tirage pareil sort 1 fois sur %4.</translation>
    </message>
    <message>
        <source>Blinds stay at %1 / %2. Rebuy for %3 when you run out. Nothing is paid out; play as long as you like.</source>
        <translation>Les blinds restent à %1 / %2. Recavez pour %3 quand vous êtes à court. Rien n’est versé ; jouez aussi longtemps que vous voulez.</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>winner takes all</source>
        <translation>le gagnant rafle tout</translation>
    </message>
    <message>
        <source>top three paid</source>
        <translation>les trois premiers payés</translation>
    </message>
    <message>
        <source>%1 XP</source>
        <translation>%1 XP</translation>
    </message>
    <message>
        <source>1 in %1</source>
        <translation>1 sur %1</translation>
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
        <translation>mains %1–%2</translation>
    </message>
    <message>
        <source>The host can start a rematch.</source>
        <translation>L’hôte peut lancer une revanche.</translation>
    </message>
    <message>
        <source>If you give it up you keep watching, and you can ask for a seat again.</source>
        <translation>Si vous la cédez, vous continuez à regarder et pouvez redemander une place.</translation>
    </message>
    <message>
        <source>Give Up the Seat</source>
        <translation>Céder la place</translation>
    </message>
    <message>
        <source>%1 to win</source>
        <translation>%1 de gagner</translation>
    </message>
    <message>
        <source>· need %1</source>
        <translation>· il faut %1</translation>
    </message>
    <message>
        <source>Ask %1 for the seat</source>
        <translation>Demander la place à %1</translation>
    </message>
    <message>
        <source>%1 would like your seat.</source>
        <translation>%1 aimerait votre place.</translation>
    </message>
    <message>
        <source>Your game will be lost.</source>
        <translation>Votre partie sera perdue.</translation>
    </message>
    <message>
        <source>A watched table is not saved.</source>
        <translation>Une table que vous regardez n’est pas enregistrée.</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game is saved: resume it from the Poker Room.</source>
        <translation>La table ferme pour tout le monde. Les joueurs encore à table retournent au menu. La partie est enregistrée : reprenez-la depuis la salle de poker.</translation>
    </message>
    <message>
        <source>The table closes for everyone. Players still at the table are sent back to the menu. The game will be lost.</source>
        <translation>La table ferme pour tout le monde. Les joueurs encore à table retournent au menu. La partie sera perdue.</translation>
    </message>
    <message>
        <source>Your game is saved: resume it from the Poker Room.</source>
        <translation>Votre partie est enregistrée : reprenez-la depuis la salle de poker.</translation>
    </message>
    <message>
        <source>Your game will be lost: a table is saved once its first hand is over.</source>
        <translation>Votre partie sera perdue : une table n’est enregistrée qu’une fois sa première main terminée.</translation>
    </message>
    <message>
        <source>Hand history</source>
        <translation>Historique des mains</translation>
    </message>
    <message>
        <source>Sit in for a computer player</source>
        <translation>Prendre la place d’un joueur ordinateur</translation>
    </message>
    <message>
        <source>Deal Now</source>
        <translation>Distribuer</translation>
    </message>
    <message>
        <source>2×</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>Where you stand</source>
        <translation>Où vous en êtes</translation>
    </message>
    <message>
        <source>Players left</source>
        <translation>Joueurs restants</translation>
    </message>
    <message>
        <source>Your chips</source>
        <translation>Vos jetons</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Prizes</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Everyone else gets 10 XP for playing.</source>
        <translation>Tous les autres reçoivent 10 XP pour avoir joué.</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Blinds</translation>
    </message>
    <message>
        <source>Game info: prizes, blinds and chip counts</source>
        <translation>Infos de partie : prix, blinds et jetons</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Réactions</translation>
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
        <translation>%1 · à proximité</translation>
    </message>
    <message>
        <source>Blinds %1/%2 · Ante %3 · Hand %4</source>
        <translation>Blinds %1/%2 · Ante %3 · Main %4</translation>
    </message>
    <message>
        <source>Blinds %1/%2 · Hand %3</source>
        <translation>Blinds %1/%2 · Main %3</translation>
    </message>
    <message>
        <source>up in %1</source>
        <translation>hausse dans %1</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <translation>Distribution…</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doubler</translation>
    </message>
    <message>
        <source>Hand %1: you have %2 against a %3</source>
        <translation>Main %1 : vous avez %2 contre un %3</translation>
    </message>
    <message>
        <source>Hide the hole card</source>
        <translation>Cacher la carte du croupier</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>Insurance %1</source>
        <translation>Assurance %1</translation>
    </message>
    <message>
        <source>Insure for %1</source>
        <translation>S’assurer pour %1</translation>
    </message>
    <message>
        <source>LOSE %1</source>
        <translation>PERDU %1</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>À vous</translation>
    </message>
    <message>
        <source>Hand complete</source>
        <translation>Main terminée</translation>
    </message>
    <message>
        <source>Dealing the rest…</source>
        <translation>Distribution du reste…</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Quelqu’un</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Auto-check in %1s</source>
        <translation>Parole auto dans %1 s</translation>
    </message>
    <message>
        <source>Auto-fold in %1s</source>
        <translation>Couché auto dans %1 s</translation>
    </message>
    <message>
        <source>+%1s · %2</source>
        <translation>+%1 s · %2</translation>
    </message>
    <message>
        <source>Bet %1</source>
        <translation>Miser %1</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>All-in</source>
        <translation>Tapis</translation>
    </message>
    <message>
        <source>Next hand in %1</source>
        <translation>Main suivante dans %1</translation>
    </message>
    <message>
        <source>Rebuy %1</source>
        <translation>Recaver %1</translation>
    </message>
    <message>
        <source>Out of chips</source>
        <translation>Plus de jetons</translation>
    </message>
    <message>
        <source>Rebuy to keep playing, or head back to the menu.</source>
        <translation>Recavez pour continuer, ou revenez au menu.</translation>
    </message>
    <message>
        <source>Waiting for a rebuy</source>
        <translation>En attente d’une recave</translation>
    </message>
    <message>
        <source>Play continues when a player buys back in or leaves.</source>
        <translation>La partie reprend quand un joueur recave ou s’en va.</translation>
    </message>
    <message>
        <source>You won the tournament!</source>
        <translation>Vous avez gagné le tournoi !</translation>
    </message>
    <message>
        <source>Well played.</source>
        <translation>Bien joué.</translation>
    </message>
    <message>
        <source>You finished %1</source>
        <translation>Vous finissez %1</translation>
    </message>
    <message>
        <source>%1 won the tournament</source>
        <translation>%1 a gagné le tournoi</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Revanche</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>The game goes on without you. You can watch from here.</source>
        <translation>La partie continue sans vous. Vous pouvez regarder d’ici.</translation>
    </message>
    <message>
        <source>Leave Table</source>
        <translation>Quitter la table</translation>
    </message>
    <message>
        <source>Leave the table?</source>
        <translation>Quitter la table ?</translation>
    </message>
    <message>
        <source>Lose · %1</source>
        <translation>Perdu · %1</translation>
    </message>
    <message>
        <source>Next round</source>
        <translation>Manche suivante</translation>
    </message>
    <message>
        <source>No insurance</source>
        <translation>Pas d’assurance</translation>
    </message>
    <message>
        <source>Out of chips. Take a refill.</source>
        <translation>Plus de jetons. Rechargez.</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>ÉGALITÉ</translation>
    </message>
    <message>
        <source>Peek at the hole card</source>
        <translation>Voir la carte cachée</translation>
    </message>
    <message>
        <source>Previous round</source>
        <translation>Manche précédente</translation>
    </message>
    <message>
        <source>Push. Deal again?</source>
        <translation>Égalité. On redistribue ?</translation>
    </message>
    <message>
        <source>SURR</source>
        <translation>ABAN</translation>
    </message>
    <message>
        <source>SURRENDER</source>
        <translation>ABANDON</translation>
    </message>
    <message>
        <source>SURRENDER %1</source>
        <translation>ABANDON %1</translation>
    </message>
    <message>
        <source>Sat out</source>
        <translation>Ne joue pas</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Surrender · %1</source>
        <translation>Abandon · %1</translation>
    </message>
    <message>
        <source>Tap chips to bet, then Deal.</source>
        <translation>Touchez les jetons pour miser, puis Distribuer.</translation>
    </message>
    <message>
        <source>The cards are dealt.</source>
        <translation>Les cartes sont distribuées.</translation>
    </message>
    <message>
        <source>The chips on the table are lost.</source>
        <translation>Les jetons sur la table sont perdus.</translation>
    </message>
    <message>
        <source>The dealer plays</source>
        <translation>Le croupier joue</translation>
    </message>
    <message>
        <source>The dealer shows an ace. Insurance costs half your bet and pays 2 to 1.</source>
        <translation>Le croupier montre un as. L’assurance coûte la moitié de votre mise et paie 2 contre 1.</translation>
    </message>
    <message>
        <source>The dealer's hole card stays face down until the dealer turns it over. Use Peek to see it from the start.</source>
        <translation>La carte cachée du croupier reste face cachée jusqu’à ce qu’il la retourne. Utilisez « Voir » pour la découvrir dès le début.</translation>
    </message>
    <message>
        <source>There is no stored Blackjack replay yet. Turn on recording in the settings and play a round.</source>
        <translation>Aucun replay de blackjack n’est encore enregistré. Activez l’enregistrement dans les réglages et jouez une manche.</translation>
    </message>
    <message>
        <source>This replay is damaged: a round's stakes are not one for each of the three seats.</source>
        <translation>Ce replay est endommagé : les mises d’une manche ne correspondent pas aux trois places.</translation>
    </message>
    <message>
        <source>Use the arrows to step through plays or rounds, and tap a round number to start that round.</source>
        <translation>Utilisez les flèches pour avancer coup par coup ou manche par manche, et touchez un numéro de manche pour la commencer.</translation>
    </message>
    <message>
        <source>WIN +%1</source>
        <translation>GAGNÉ +%1</translation>
    </message>
    <message>
        <source>Waiting for the others · %1s</source>
        <translation>En attente des autres · %1 s</translation>
    </message>
    <message>
        <source>Waiting for the others…</source>
        <translation>En attente des autres…</translation>
    </message>
    <message>
        <source>Win · +%1</source>
        <translation>Gagné · +%1</translation>
    </message>
    <message>
        <source>You broke even</source>
        <translation>Vous êtes à l’équilibre</translation>
    </message>
    <message>
        <source>You decline insurance</source>
        <translation>Vous refusez l’assurance</translation>
    </message>
    <message>
        <source>You double down</source>
        <translation>Vous doublez</translation>
    </message>
    <message>
        <source>You have %1 against a %2</source>
        <translation>Vous avez %1 contre un %2</translation>
    </message>
    <message>
        <source>You hit</source>
        <translation>Vous tirez une carte</translation>
    </message>
    <message>
        <source>You lost %1</source>
        <translation>Vous avez perdu %1</translation>
    </message>
    <message>
        <source>You sit down at the next round.</source>
        <translation>Vous prendrez place à la prochaine manche.</translation>
    </message>
    <message>
        <source>You split</source>
        <translation>Vous séparez</translation>
    </message>
    <message>
        <source>You stand</source>
        <translation>Vous restez</translation>
    </message>
    <message>
        <source>You surrender</source>
        <translation>Vous abandonnez</translation>
    </message>
    <message>
        <source>You take insurance</source>
        <translation>Vous prenez l’assurance</translation>
    </message>
    <message>
        <source>You won %1</source>
        <translation>Vous avez gagné %1</translation>
    </message>
    <message>
        <source>choosing a bet</source>
        <translation>choisit sa mise</translation>
    </message>
    <message>
        <source>hole card</source>
        <translation>carte cachée</translation>
    </message>
    <message>
        <source>Enter the password of your online account in Settings to play online.</source>
        <translation>Saisissez le mot de passe de votre compte en ligne dans les réglages pour jouer en ligne.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so your password is kept only until you quit.</source>
        <translation>Aucun trousseau n’est disponible sur ce bureau : votre mot de passe n’est gardé que jusqu’à ce que vous quittiez.</translation>
    </message>
    <message>
        <source>The password could not be read from the desktop's keychain. Enter it again in Settings.</source>
        <translation>Le mot de passe n’a pas pu être lu dans le trousseau du bureau. Saisissez-le à nouveau dans les réglages.</translation>
    </message>
    <message>
        <source>That is not an online address. It looks like name@example.org.</source>
        <translation>Ce n’est pas une adresse en ligne. Elle ressemble à nom@example.org.</translation>
    </message>
    <message>
        <source>Your password is kept in the desktop's keychain.</source>
        <translation>Votre mot de passe est gardé dans le trousseau du bureau.</translation>
    </message>
    <message>
        <source>Connecting to your online account…</source>
        <translation>Connexion à votre compte en ligne…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to play online.</source>
        <translation>Connectez-vous à votre compte en ligne dans les réglages pour jouer en ligne.</translation>
    </message>
    <message>
        <source>That invitation is no longer valid.</source>
        <translation>Cette invitation n’est plus valable.</translation>
    </message>
    <message>
        <source>Joining the table…</source>
        <translation>Vous rejoignez la table…</translation>
    </message>
    <message>
        <source>Online play could not start.</source>
        <translation>Le jeu en ligne n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Invite your friends, then press Play.</source>
        <translation>Invitez vos amis, puis appuyez sur Jouer.</translation>
    </message>
    <message>
        <source>Join my Zanvik Cards poker table!</source>
        <translation>Rejoins ma table de poker Zanvik Cards !</translation>
    </message>
    <message>
        <source>The invitation was cancelled.</source>
        <translation>L’invitation a été annulée.</translation>
    </message>
    <message>
        <source>Invite Friends</source>
        <translation>Inviter des amis</translation>
    </message>
    <message>
        <source>Online Table</source>
        <translation>Table en ligne</translation>
    </message>
    <message>
        <source>Invited by %1</source>
        <translation>Invité par %1</translation>
    </message>
    <message>
        <source>These friends get your invitation when you press Play.</source>
        <translation>Ces amis recevront votre invitation quand vous appuierez sur Jouer.</translation>
    </message>
    <message>
        <source>No friends yet. Friends are the contacts of your online account who share their presence with you.</source>
        <translation>Pas encore d’amis. Vos amis sont les contacts de votre compte en ligne qui partagent leur présence avec vous.</translation>
    </message>
    <message>
        <source>Setting up the table…</source>
        <translation>Préparation de la table…</translation>
    </message>
    <message>
        <source>Back to Menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Waiting for the host to start the game…</source>
        <translation>En attente du lancement de la partie par l’hôte…</translation>
    </message>
    <message>
        <source>Add Bot</source>
        <translation>Ajouter un bot</translation>
    </message>
    <message>
        <source>%1 invites you</source>
        <translation>%1 vous invite</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Online account</source>
        <translation>Compte en ligne</translation>
    </message>
    <message>
        <source>Play poker online with the friends of your XMPP account. The password is kept in the desktop's keychain, never in the preferences.</source>
        <translation>Jouez au poker en ligne avec les amis de votre compte XMPP. Le mot de passe est gardé dans le trousseau du bureau, jamais dans les préférences.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>name@example.org</source>
        <translation>nom@example.org</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Kept in the keychain</source>
        <translation>Gardé dans le trousseau</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Connecté en tant que %1.</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Not set up.</source>
        <translation>Non configuré.</translation>
    </message>
    <message>
        <source>Not signed in.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Forget Account</source>
        <translation>Oublier le compte</translation>
    </message>
    <message>
        <source>½ Pot</source>
        <translation>½ pot</translation>
    </message>
    <message>
        <source>¾ Pot</source>
        <translation>¾ pot</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Five in a row, all one suit. A-K-Q-J-10 is a Royal Flush.</source>
        <translation>Cinq à la suite, toutes de la même couleur. A-R-D-V-10 est une quinte flush royale.</translation>
    </message>
    <message>
        <source>Four cards of the same rank.</source>
        <translation>Quatre cartes de même rang.</translation>
    </message>
    <message>
        <source>Three of one rank and two of another.</source>
        <translation>Trois d’un rang et deux d’un autre.</translation>
    </message>
    <message>
        <source>Five cards of one suit.</source>
        <translation>Cinq cartes de la même couleur.</translation>
    </message>
    <message>
        <source>Five in a row. Ace can be high or low.</source>
        <translation>Cinq à la suite. L’as peut être haut ou bas.</translation>
    </message>
    <message>
        <source>Two different pairs.</source>
        <translation>Deux paires différentes.</translation>
    </message>
    <message>
        <source>Two cards of the same rank.</source>
        <translation>Deux cartes de même rang.</translation>
    </message>
    <message>
        <source>Nothing else. The highest card plays.</source>
        <translation>Rien d’autre. La carte la plus haute compte.</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Win chips. Each player gets two private cards. Five shared cards come face up in the middle. Make the best five-card hand from any of the seven cards, or make everyone else fold.</source>
        <translation>Gagnez des jetons. Chaque joueur reçoit deux cartes privées. Cinq cartes communes sont retournées au centre. Formez la meilleure main de cinq cartes parmi les sept, ou faites se coucher tous les autres.</translation>
    </message>
    <message>
        <source>A hand, step by step</source>
        <translation>Une main, étape par étape</translation>
    </message>
    <message>
        <source>1. Two players post forced bets called blinds.</source>
        <translation>1. Deux joueurs posent des mises forcées, les blinds.</translation>
    </message>
    <message>
        <source>2. Everyone gets two cards. First betting round (preflop).</source>
        <translation>2. Chacun reçoit deux cartes. Premier tour d’enchères (préflop).</translation>
    </message>
    <message>
        <source>3. Three shared cards (the flop). Betting.</source>
        <translation>3. Trois cartes communes (le flop). Enchères.</translation>
    </message>
    <message>
        <source>4. One more shared card (the turn). Betting.</source>
        <translation>4. Une carte commune de plus (le turn). Enchères.</translation>
    </message>
    <message>
        <source>5. The last shared card (the river). Betting.</source>
        <translation>5. La dernière carte commune (la river). Enchères.</translation>
    </message>
    <message>
        <source>6. Showdown: the best hand wins the pot.</source>
        <translation>6. Abattage : la meilleure main remporte le pot.</translation>
    </message>
    <message>
        <source>Your choices</source>
        <translation>Vos choix</translation>
    </message>
    <message>
        <source>**Fold** gives up the hand. **Check** passes when nobody has bet. **Call** matches the bet. **Raise** makes the bet bigger. **All-in** puts in every chip you have.</source>
        <translation>**Se coucher** abandonne la main. **Parole** passe quand personne n’a misé. **Suivre** égale la mise. **Relancer** augmente la mise. **Tapis** met tous vos jetons.</translation>
    </message>
    <message>
        <source>No limit: you may bet any amount from the minimum raise up to all your chips.</source>
        <translation>Sans limite : vous pouvez miser tout montant, de la relance minimale à tous vos jetons.</translation>
    </message>
    <message>
        <source>Hands, best to worst</source>
        <translation>Les mains, de la meilleure à la plus faible</translation>
    </message>
    <message>
        <source>Using the odds coach</source>
        <translation>Utiliser le coach de cotes</translation>
    </message>
    <message>
        <source>It shows your chance to win against random hands, and the pot odds: the share of the pot you must put in to call. If your chance is higher than the pot odds, calling pays off over time.</source>
        <translation>Il affiche vos chances de gagner contre des mains au hasard, et la cote du pot : la part du pot que vous devez mettre pour suivre. Si vos chances dépassent la cote du pot, suivre est rentable à la longue.</translation>
    </message>
    <message>
        <source>Omaha</source>
        <translation>Omaha</translation>
    </message>
    <message>
        <source>Four private cards instead of two. Your hand must use exactly two of them with exactly three from the board, so four of a suit in your hand is not a flush and a board of four spades needs two spades in your hand.</source>
        <translation>Quatre cartes privées au lieu de deux. Votre main doit en utiliser exactement deux avec exactement trois du tableau : quatre cartes d’une couleur en main ne font pas une couleur, et un tableau de quatre piques exige deux piques en main.</translation>
    </message>
    <message>
        <source>Pot limit: a raise may be at most the size of the pot after your call. Hands run closer together, so big draws are worth more and one pair is worth less.</source>
        <translation>Pot limit : une relance vaut au plus le pot après votre suivi. Les mains sont plus serrées, les gros tirages valent plus et une paire vaut moins.</translation>
    </message>
    <message>
        <source>Short-Deck</source>
        <translation>Short Deck</translation>
    </message>
    <message>
        <source>A 36-card deck: twos to fives are removed. Everyone posts an ante beside the blinds. A flush beats a full house, because with nine cards per suit a flush is rarer. The ace plays below the six, so A-6-7-8-9 is the lowest straight.</source>
        <translation>Un jeu de 36 cartes : les deux à cinq sont retirés. Chacun pose une ante en plus des blinds. La couleur bat le full, car avec neuf cartes par couleur elle est plus rare. L’as joue sous le six, donc A-6-7-8-9 est la plus petite suite.</translation>
    </message>
    <message>
        <source>Straights come easily and pairs are weaker: with four cards left of each rank, a set is common.</source>
        <translation>Les suites sortent facilement et les paires sont plus faibles : avec quatre cartes par rang, le brelan est fréquent.</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Éliminé</translation>
    </message>
    <message>
        <source>WINNER</source>
        <translation>GAGNANT</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Hand %1 · blinds %2/%3. You are dealt %4.</source>
        <translation>Main %1 · blinds %2/%3. Vous recevez %4.</translation>
    </message>
    <message>
        <source>You fold</source>
        <translation>Vous vous couchez</translation>
    </message>
    <message>
        <source>%1 folds</source>
        <translation>%1 se couche</translation>
    </message>
    <message>
        <source>You check</source>
        <translation>Vous checkez</translation>
    </message>
    <message>
        <source>%1 checks</source>
        <translation>%1 checke</translation>
    </message>
    <message>
        <source>You call %1</source>
        <translation>Vous suivez %1</translation>
    </message>
    <message>
        <source>%1 calls %2</source>
        <translation>%1 suit %2</translation>
    </message>
    <message>
        <source>You call all-in for %1</source>
        <translation>Vous suivez à tapis pour %1</translation>
    </message>
    <message>
        <source>%1 calls all-in for %2</source>
        <translation>%1 suit à tapis pour %2</translation>
    </message>
    <message>
        <source>You raise to %1</source>
        <translation>Vous relancez à %1</translation>
    </message>
    <message>
        <source>%1 raises to %2</source>
        <translation>%1 relance à %2</translation>
    </message>
    <message>
        <source>You go all-in to %1</source>
        <translation>Vous faites tapis à %1</translation>
    </message>
    <message>
        <source>%1 goes all-in to %2</source>
        <translation>%1 fait tapis à %2</translation>
    </message>
    <message>
        <source>%1 Sit &amp; Go</source>
        <translation>%1 Sit &amp; Go</translation>
    </message>
    <message>
        <source>%1 · hosted by %2</source>
        <translation>%1 · organisée par %2</translation>
    </message>
    <message>
        <source>%1 · in progress · a seat is free for a player who left · host %2</source>
        <translation>%1 · en cours · une place est libre pour un joueur parti · hôte %2</translation>
    </message>
    <message>
        <source>%1 · in progress · host %2</source>
        <translation>%1 · en cours · hôte %2</translation>
    </message>
    <message>
        <source>A bot takes your seat and the others keep playing.</source>
        <translation>Un bot prend votre place et les autres continuent de jouer.</translation>
    </message>
    <message>
        <source>A computer player keeps your seat for a while. You are put back in it when the table is found.</source>
        <translation>Un joueur ordinateur garde votre place un moment. Vous la retrouvez quand la table est retrouvée.</translation>
    </message>
    <message>
        <source>Across from you</source>
        <translation>En face de vous</translation>
    </message>
    <message>
        <source>Add computer</source>
        <translation>Ajouter un ordinateur</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>At the table (%1 of %2)</source>
        <translation>À la table (%1 sur %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Back to Tables</source>
        <translation>Retour aux tables</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>Computer player</source>
        <translation>Joueur ordinateur</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Different version</source>
        <translation>Version différente</translation>
    </message>
    <message>
        <source>Empty seats get computer players when you start.</source>
        <translation>Les places vides reçoivent des joueurs ordinateur au début de la partie.</translation>
    </message>
    <message>
        <source>Find the table again</source>
        <translation>Retrouver la table</translation>
    </message>
    <message>
        <source>Full match · to Ace</source>
        <translation>Match complet · jusqu’à l’as</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Organiser une table</translation>
    </message>
    <message>
        <source>If the game is still going, a bot is playing your seat. Find the table again and tap Rejoin to take it back.</source>
        <translation>Si la partie continue, un bot joue à votre place. Retrouvez la table et touchez Revenir pour la reprendre.</translation>
    </message>
    <message>
        <source>Join a Table</source>
        <translation>Rejoindre une table</translation>
    </message>
    <message>
        <source>Joined</source>
        <translation>Arrivé</translation>
    </message>
    <message>
        <source>Look for tables nearby</source>
        <translation>Chercher des tables à proximité</translation>
    </message>
    <message>
        <source>Looking for tables…</source>
        <translation>Recherche de tables…</translation>
    </message>
    <message>
        <source>No timer. The game starts when you press Start.</source>
        <translation>Pas de minuterie. La partie commence quand vous appuyez sur Commencer.</translation>
    </message>
    <message>
        <source>Open seat</source>
        <translation>Place libre</translation>
    </message>
    <message>
        <source>Open tables nearby show up here. Both devices need to be on the same network.</source>
        <translation>Les tables ouvertes à proximité apparaissent ici. Les deux appareils doivent être sur le même réseau.</translation>
    </message>
    <message>
        <source>Opponent · to your left</source>
        <translation>Adversaire · à votre gauche</translation>
    </message>
    <message>
        <source>Opponent · to your right</source>
        <translation>Adversaire · à votre droite</translation>
    </message>
    <message>
        <source>People nearby see this table under Tables nearby in the Card Room, on the same network. Empty seats go to computer players when you start, and people who arrive later can sit in for one, or watch.</source>
        <translation>Les personnes à proximité voient cette table sous « Tables à proximité » dans la salle de cartes, sur le même réseau. Les places vides vont à des joueurs ordinateur au début, et ceux qui arrivent plus tard peuvent en remplacer un, ou regarder.</translation>
    </message>
    <message>
        <source>People nearby see your table under Tables nearby in the Poker Room. Start when you like, or let the timer fill the empty seats with bots. People who arrive later can still sit in for a bot, or watch.</source>
        <translation>Les personnes à proximité voient votre table sous « Tables à proximité » dans la salle de poker. Commencez quand vous voulez, ou laissez la minuterie remplir les places vides avec des bots. Ceux qui arrivent plus tard peuvent encore remplacer un bot, ou regarder.</translation>
    </message>
    <message>
        <source>Quick match · to 6</source>
        <translation>Match rapide · jusqu’à 6</translation>
    </message>
    <message>
        <source>Rejoin</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Same network. Join, sit in for a computer player, or watch.</source>
        <translation>Même réseau. Rejoignez, remplacez un joueur ordinateur, ou regardez.</translation>
    </message>
    <message>
        <source>Sit in</source>
        <translation>S’asseoir</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Commencer la partie</translation>
    </message>
    <message>
        <source>Start with Bots</source>
        <translation>Commencer avec des bots</translation>
    </message>
    <message>
        <source>Starts by itself in %1. Empty seats are filled with bots.</source>
        <translation>Commence d’elle-même dans %1. Les places vides sont remplies par des bots.</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Arrêter de chercher</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Nom de la table</translation>
    </message>
    <message>
        <source>Tables nearby</source>
        <translation>Tables à proximité</translation>
    </message>
    <message>
        <source>The connection was lost. Looking for the table…</source>
        <translation>La connexion a été perdue. Recherche de la table…</translation>
    </message>
    <message>
        <source>To your left</source>
        <translation>À votre gauche</translation>
    </message>
    <message>
        <source>To your right</source>
        <translation>À votre droite</translation>
    </message>
    <message>
        <source>Update Zanvik Cards on both devices.</source>
        <translation>Mettez Zanvik Cards à jour sur les deux appareils.</translation>
    </message>
    <message>
        <source>Waiting for a friend…</source>
        <translation>En attente d’un ami…</translation>
    </message>
    <message>
        <source>Waiting for the host. The game starts by itself in %1.</source>
        <translation>En attente de l’hôte. La partie commence d’elle-même dans %1.</translation>
    </message>
    <message>
        <source>You (host)</source>
        <translation>Vous (hôte)</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your partner</source>
        <translation>Votre partenaire</translation>
    </message>
    <message>
        <source>bot joins when the timer ends</source>
        <translation>un bot arrive à la fin de la minuterie</translation>
    </message>
    <message>
        <source>The table did not come back.</source>
        <translation>La table n’est pas revenue.</translation>
    </message>
    <message>
        <source>Waiting for the host to start…</source>
        <translation>En attente du lancement par l’hôte…</translation>
    </message>
    <message>
        <source>Remove Bot</source>
        <translation>Retirer un bot</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amis</translation>
    </message>
    <message>
        <source>Invite friends to a table. They get an invitation through your online account and join from anywhere.</source>
        <translation>Invitez des amis à une table. Ils reçoivent une invitation par votre compte en ligne et vous rejoignent d’où ils veulent.</translation>
    </message>
    <message>
        <source>Loading your friends…</source>
        <translation>Chargement de vos amis…</translation>
    </message>
    <message>
        <source>Sign in to your online account in Settings to see your friends.</source>
        <translation>Connectez-vous à votre compte en ligne dans les réglages pour voir vos amis.</translation>
    </message>
    <message>
        <source>Set up your online account in Settings to see your friends.</source>
        <translation>Configurez votre compte en ligne dans les réglages pour voir vos amis.</translation>
    </message>
    <message>
        <source>Signing in to your online account failed. Check it in Settings, or pick friends in the matchmaker below.</source>
        <translation>La connexion à votre compte en ligne a échoué. Vérifiez-le dans les réglages, ou choisissez vos amis dans l’organisateur de partie ci-dessous.</translation>
    </message>
    <message>
        <source>You have no online friends yet. Add some to the contacts of your online account, or choose below.</source>
        <translation>Vous n’avez pas encore d’amis en ligne. Ajoutez-en aux contacts de votre compte en ligne, ou choisissez ci-dessous.</translation>
    </message>
    <message>
        <source>Pick friends in the matchmaker instead</source>
        <translation>Choisir plutôt dans l’organisateur de partie</translation>
    </message>
    <message>
        <source>Invite %1 and start a table</source>
        <translation>Inviter %1 et ouvrir une table</translation>
    </message>
    <message>
        <source>Invite online friends instead</source>
        <translation>Inviter plutôt des amis en ligne</translation>
    </message>
    <message>
        <source>Start by itself after</source>
        <translation>Démarrage automatique après</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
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
        <translation>Vos amis en ligne sont connectés. Ajoutez des bots aux places libres et appuyez sur Commencer quand vous voulez.</translation>
    </message>
    <message>
        <source>Room service</source>
        <translation>Service de salons</translation>
    </message>
    <message>
        <source>Found by your server</source>
        <translation>Fourni par votre serveur</translation>
    </message>
    <message>
        <source>Your server offers no room service, so tables can be joined but not hosted from this account.</source>
        <translation>Votre serveur n’offre aucun service de salons : depuis ce compte, vous pouvez rejoindre des tables, mais pas en organiser.</translation>
    </message>
    <message>
        <source>That is not a room service. It looks like conference.example.org.</source>
        <translation>Ce n’est pas un service de salons. Il ressemble à conference.example.org.</translation>
    </message>
    <message>
        <source>Tables are hosted on your server's room service; name another one only if it is not found.</source>
        <translation>Les tables sont ouvertes sur le service de salons de votre serveur ; n’en indiquez un autre que s’il n’est pas trouvé.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered: their server could not be reached.</source>
        <translation>L’invitation à %1 n’a pas pu être remise : son serveur est injoignable.</translation>
    </message>
    <message>
        <source>The invitation to %1 could not be delivered.</source>
        <translation>L’invitation à %1 n’a pas pu être remise.</translation>
    </message>
    <message>
        <source>%1 did not answer your invitation in time, so it was withdrawn.</source>
        <translation>%1 n’a pas répondu à temps à votre invitation : elle a été retirée.</translation>
    </message>
    <message>
        <source>%1 declined your invitation.</source>
        <translation>%1 a décliné votre invitation.</translation>
    </message>
    <message>
        <source>This saved game could not be read. It was kept aside.</source>
        <translation>Cette partie enregistrée n’a pas pu être lue. Elle a été mise de côté.</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation>%1 de trèfle</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation>%1 de carreau</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation>%1 de cœur</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <translation>%1 de pique</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Pioche</translation>
    </message>
    <message>
        <source>Waste</source>
        <translation>Défausse</translation>
    </message>
    <message>
        <source>Foundation %1</source>
        <translation>Fondation %1</translation>
    </message>
    <message>
        <source>Free cell %1</source>
        <translation>Cellule libre %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Finished suits</source>
        <translation>Couleurs terminées</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>%1, %2, %3 on top</source>
        <translation>%1, %2, dessus : %3</translation>
    </message>
    <message>
        <source>%1 cannot be moved</source>
        <translation>Impossible de déplacer %1</translation>
    </message>
    <message>
        <source>%1 cannot go there</source>
        <translation>%1 ne peut pas aller là</translation>
    </message>
    <message>
        <source>No move for %1</source>
        <translation>Aucun coup pour %1</translation>
    </message>
    <message>
        <source>Picked up %1</source>
        <translation>En main : %1</translation>
    </message>
    <message>
        <source>Put back %1</source>
        <translation>Reposée : %1</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>Déplacement : %1 vers %2</translation>
    </message>
    <message>
        <source>Drew %1</source>
        <translation>Carte tirée : %1</translation>
    </message>
    <message>
        <source>The stock is empty</source>
        <translation>La pioche est vide</translation>
    </message>
    <message>
        <source>The waste is turned back over</source>
        <translation>La défausse a été retournée</translation>
    </message>
    <message>
        <source>Dealt a new row</source>
        <translation>Nouvelle rangée distribuée</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Coup annulé</translation>
    </message>
    <message>
        <source>Cards on the table</source>
        <translation>Cartes sur la table</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · D: draw · U: undo · H: hint · N: new game</source>
        <translation>Flèches : déplacer · Espace : prendre ou poser (deux fois : jouer) · Échap : reposer · D : piocher · U : annuler · H : conseil · N : nouvelle partie</translation>
    </message>
    <message>
        <source>Arrows: move · Space: pick up or put down (twice: play) · Esc: put back · U: undo · H: hint · N: new game</source>
        <translation>Flèches : déplacer · Espace : prendre ou poser (deux fois : jouer) · Échap : reposer · U : annuler · H : conseil · N : nouvelle partie</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <comment>1 card</comment>
        <translation>
            <numerusform>%n carte</numerusform>
            <numerusform>%n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Picked up %1 and %n cards on it</source>
        <comment>Picked up %1 and 1 card on it</comment>
        <translation>
            <numerusform>En main : %1 et %n carte dessus</numerusform>
            <numerusform>En main : %1 et %n cartes dessus</numerusform>
        </translation>
    </message>
    <message>
        <source>Small joker</source>
        <translation>Petit joker</translation>
    </message>
    <message>
        <source>Big joker</source>
        <translation>Grand joker</translation>
    </message>
    <message>
        <source>%1's hand</source>
        <translation>Main de %1</translation>
    </message>
    <message>
        <source>Cannot be played</source>
        <translation>Ne peut pas être jouée</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Those cards are not in your hand.</source>
        <translation>Ces cartes ne sont pas dans votre main.</translation>
    </message>
    <message>
        <source>A lead must be one suit. All trumps count as one suit.</source>
        <translation>L’entame doit être d’une seule couleur. Tous les atouts comptent comme une seule couleur.</translation>
    </message>
    <message>
        <source>Follow the suit led, and match pairs or a tractor if you can.</source>
        <translation>Fournissez la couleur demandée, et répondez aux paires ou au tracteur si vous le pouvez.</translation>
    </message>
    <message>
        <source>Pick the cards to play.</source>
        <translation>Choisissez les cartes à jouer.</translation>
    </message>
    <message>
        <source>You declared %1</source>
        <translation>Vous avez annoncé %1</translation>
    </message>
    <message>
        <source>%1 declared %2</source>
        <translation>%1 a annoncé %2</translation>
    </message>
    <message>
        <source>You doubled %1</source>
        <translation>Vous avez annoncé %1 avec une paire</translation>
    </message>
    <message>
        <source>%1 doubled %2</source>
        <translation>%1 a annoncé %2 avec une paire</translation>
    </message>
    <message>
        <source>You declared no trump</source>
        <translation>Vous avez annoncé sans-atout</translation>
    </message>
    <message>
        <source>%1 declared no trump</source>
        <translation>%1 a annoncé sans-atout</translation>
    </message>
    <message>
        <source>%1 is trump · You are the banker</source>
        <translation>%1 est atout · vous êtes le banquier</translation>
    </message>
    <message>
        <source>%1 is trump · %2 is the banker</source>
        <translation>%1 est atout · %2 est le banquier</translation>
    </message>
    <message>
        <source>No trump · You are the banker</source>
        <translation>Sans-atout · vous êtes le banquier</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker and choose the trump suit.</source>
        <translation>Personne n’a annoncé. Vous êtes le banquier et choisissez la couleur d’atout.</translation>
    </message>
    <message>
        <source>No trump · %1 is the banker</source>
        <translation>Sans-atout · %1 est le banquier</translation>
    </message>
    <message>
        <source>Your throw failed</source>
        <translation>Votre lancer a échoué</translation>
    </message>
    <message>
        <source>%1's throw failed</source>
        <translation>Le lancer de %1 a échoué</translation>
    </message>
    <message>
        <source>Time's up · bottom buried for you</source>
        <translation>Temps écoulé · écart fait pour vous</translation>
    </message>
    <message>
        <source>Time's up · trump chosen for you</source>
        <translation>Temps écoulé · atout choisi pour vous</translation>
    </message>
    <message>
        <source>Deal %1 · levels %2 – %3</source>
        <translation>Donne %1 · niveaux %2 – %3</translation>
    </message>
    <message>
        <source>You &amp; %1</source>
        <translation>Vous &amp; %1</translation>
    </message>
    <message>
        <source>%1  (%2 from the bottom)</source>
        <translation>%1  (%2 du talon)</translation>
    </message>
    <message>
        <source>%1 (you) · %2 (them)</source>
        <translation>%1 (vous) · %2 (adversaires)</translation>
    </message>
    <message>
        <source>%1 declared by %2</source>
        <translation>%1 annoncé par %2</translation>
    </message>
    <message>
        <source>No trump, declared by %1</source>
        <translation>Sans-atout, annoncé par %1</translation>
    </message>
    <message>
        <source>you</source>
        <translation>vous</translation>
    </message>
    <message>
        <source>%1 declared. %2. Nothing beats it.</source>
        <translation>%1 a annoncé. %2. Rien ne peut la renverser.</translation>
    </message>
    <message>
        <source>%1 declared. %2. Only a higher pair can overturn it.</source>
        <translation>%1 a annoncé. %2. Seule une paire plus forte peut la renverser.</translation>
    </message>
    <message>
        <source>%1 declared. %2. You can overturn it.</source>
        <translation>%1 a annoncé. %2. Vous pouvez la renverser.</translation>
    </message>
    <message>
        <source>%1 is burying the bottom…</source>
        <translation>%1 fait son écart…</translation>
    </message>
    <message>
        <source>%1 is choosing the trump suit…</source>
        <translation>%1 choisit la couleur d’atout…</translation>
    </message>
    <message>
        <source>%1 is trump</source>
        <translation>%1 est atout</translation>
    </message>
    <message>
        <source>%1 takes it</source>
        <translation>%1 remporte le pli</translation>
    </message>
    <message>
        <source>%1, declared by you. Others can overturn it with a pair.</source>
        <translation>%1, annoncé par vous. Les autres peuvent renverser l’annonce avec une paire.</translation>
    </message>
    <message>
        <source>Attackers' points</source>
        <translation>Points des attaquants</translation>
    </message>
    <message>
        <source>BANKER</source>
        <translation>BANQUIER</translation>
    </message>
    <message>
        <source>Banker side</source>
        <translation>Camp du banquier</translation>
    </message>
    <message>
        <source>Banker: %1</source>
        <translation>Banquier : %1</translation>
    </message>
    <message>
        <source>Banker: you</source>
        <translation>Banquier : vous</translation>
    </message>
    <message>
        <source>Bury %1/%2</source>
        <translation>Écarter %1/%2</translation>
    </message>
    <message>
        <source>Deal over</source>
        <translation>Donne terminée</translation>
    </message>
    <message>
        <source>Dealing… %1/100</source>
        <translation>Distribution… %1/100</translation>
    </message>
    <message>
        <source>Declare</source>
        <translation>Annoncer</translation>
    </message>
    <message>
        <source>Declare with a pair</source>
        <translation>Annoncer avec une paire</translation>
    </message>
    <message>
        <source>Last chance to declare</source>
        <translation>Dernière chance d’annoncer</translation>
    </message>
    <message>
        <source>Last chance to declare · %1s</source>
        <translation>Dernière chance d’annoncer · %1 s</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown.</source>
        <translation>Dernier pli : les cartes de chacun sont montrées.</translation>
    </message>
    <message>
        <source>Last trick: everyone's cards are shown. All of yours go.</source>
        <translation>Dernier pli : les cartes de chacun sont montrées. Toutes les vôtres partent.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Levels now</source>
        <translation>Niveaux actuels</translation>
    </message>
    <message>
        <source>New Match</source>
        <translation>Nouveau match</translation>
    </message>
    <message>
        <source>Next Deal</source>
        <translation>Donne suivante</translation>
    </message>
    <message>
        <source>Next banker</source>
        <translation>Prochain banquier</translation>
    </message>
    <message>
        <source>No trump</source>
        <translation>Sans-atout</translation>
    </message>
    <message>
        <source>No trump suit</source>
        <translation>Pas de couleur d’atout</translation>
    </message>
    <message>
        <source>No trump yet</source>
        <translation>Pas encore d’atout</translation>
    </message>
    <message>
        <source>No trump, big jokers</source>
        <translation>Sans-atout, grands jokers</translation>
    </message>
    <message>
        <source>No trump, small jokers</source>
        <translation>Sans-atout, petits jokers</translation>
    </message>
    <message>
        <source>Nobody declared. You are the banker: pick the trump suit.</source>
        <translation>Personne n’a annoncé. Vous êtes le banquier : choisissez la couleur d’atout.</translation>
    </message>
    <message>
        <source>Nobody has declared yet. Anyone holding a %1 may name the trump suit.</source>
        <translation>Personne n’a encore annoncé. Quiconque tient un %1 peut désigner la couleur d’atout.</translation>
    </message>
    <message>
        <source>Overturn</source>
        <translation>Renverser</translation>
    </message>
    <message>
        <source>Overturn with a pair</source>
        <translation>Renverser avec une paire</translation>
    </message>
    <message>
        <source>Shengji · to 6</source>
        <translation>Shengji · jusqu’à 6</translation>
    </message>
    <message>
        <source>Shengji · to Ace</source>
        <translation>Shengji · jusqu’à l’as</translation>
    </message>
    <message>
        <source>Their team wins the deal</source>
        <translation>L’équipe adverse remporte la donne</translation>
    </message>
    <message>
        <source>They win the match</source>
        <translation>Les adversaires remportent le match</translation>
    </message>
    <message>
        <source>Trump %1</source>
        <translation>Atout %1</translation>
    </message>
    <message>
        <source>You hold a %1: declare it to name the trump suit.</source>
        <translation>Vous tenez un %1 : annoncez-le pour désigner la couleur d’atout.</translation>
    </message>
    <message>
        <source>You take it</source>
        <translation>Vous remportez le pli</translation>
    </message>
    <message>
        <source>You took the bottom. Put 8 cards back (tap to pick).</source>
        <translation>Vous avez pris le talon. Écartez 8 cartes (touchez pour les choisir).</translation>
    </message>
    <message>
        <source>You win the match!</source>
        <translation>Vous remportez le match !</translation>
    </message>
    <message>
        <source>Your lead: a single, pair, tractor, or a throw of top cards</source>
        <translation>À vous d’entamer : une carte seule, une paire, un tracteur ou un lancer de cartes maîtresses</translation>
    </message>
    <message>
        <source>Your progress in the match will be lost.</source>
        <translation>Votre progression dans le match sera perdue.</translation>
    </message>
    <message>
        <source>Your team wins the deal</source>
        <translation>Votre équipe remporte la donne</translation>
    </message>
    <message>
        <source>held on</source>
        <translation>a tenu</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>pas de changement</translation>
    </message>
    <message>
        <source>was broken</source>
        <translation>a été battu</translation>
    </message>
    <message>
        <source>Leave this match?</source>
        <translation>Quitter ce match ?</translation>
    </message>
    <message>
        <source>Watch replay</source>
        <translation>Voir le replay</translation>
    </message>
    <message>
        <source>Leave Match</source>
        <translation>Quitter le match</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Suggérer</translation>
    </message>
    <message>
        <source>Choose the trump suit</source>
        <translation>Choisissez la couleur d’atout</translation>
    </message>
    <message>
        <source>Nobody declared. As banker you decide.</source>
        <translation>Personne n’a annoncé. En tant que banquier, vous décidez.</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pique</translation>
    </message>
    <message>
        <source>Front row</source>
        <translation>Rangée avant</translation>
    </message>
    <message>
        <source>Middle row</source>
        <translation>Rangée du milieu</translation>
    </message>
    <message>
        <source>Back row</source>
        <translation>Rangée arrière</translation>
    </message>
    <message>
        <source>FRONT</source>
        <translation>AVANT</translation>
    </message>
    <message>
        <source>MIDDLE</source>
        <translation>MILIEU</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ARRIÈRE</translation>
    </message>
    <message>
        <source>Foul</source>
        <translation>Faute</translation>
    </message>
    <message numerus="yes">
        <source>%n empty places</source>
        <comment>1 empty place</comment>
        <translation>
            <numerusform>%n place libre</numerusform>
            <numerusform>%n places libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick cards first, then tap a row.</source>
        <translation>Choisissez d’abord des cartes, puis touchez une rangée.</translation>
    </message>
    <message>
        <source>Set all thirteen cards: 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>Placez les treize cartes : 3 devant, 5 au milieu, 5 derrière.</translation>
    </message>
    <message>
        <source>Time&apos;s up · set for you</source>
        <translation>Temps écoulé · placé pour vous</translation>
    </message>
    <message>
        <source>Home run!</source>
        <translation>Grand chelem !</translation>
    </message>
    <message>
        <source>Home run! +%1</source>
        <translation>Grand chelem ! +%1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Posé</translation>
    </message>
    <message>
        <source>These rows are a foul (倒水): the back must beat the middle and the middle the front.</source>
        <translation>Ces rangées sont une faute (倒水) : l’arrière doit battre le milieu, et le milieu l’avant.</translation>
    </message>
    <message>
        <source>Special hand: %1 · %2. It wins by itself; confirm when ready.</source>
        <translation>Main spéciale : %1 · %2. Elle gagne d’elle-même ; confirmez quand vous êtes prêt.</translation>
    </message>
    <message>
        <source>Hand %1 · you %2</source>
        <translation>Main %1 · vous %2</translation>
    </message>
    <message>
        <source>Placing…</source>
        <translation>Pose…</translation>
    </message>
    <message>
        <source>Royalties %1</source>
        <translation>Royalties %1</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Réflexion…</translation>
    </message>
    <message>
        <source>Waiting for the others to set…</source>
        <translation>En attente que les autres aient posé…</translation>
    </message>
    <message>
        <source>Tap cards, then a row. 3 in front, 5 in the middle, 5 at the back.</source>
        <translation>Touchez des cartes, puis une rangée. 3 devant, 5 au milieu, 5 derrière.</translation>
    </message>
    <message>
        <source>You lose the round</source>
        <translation>Vous perdez la manche</translation>
    </message>
    <message>
        <source>Even round</source>
        <translation>Manche nulle</translation>
    </message>
    <message>
        <source>Hand over</source>
        <translation>Main terminée</translation>
    </message>
    <message>
        <source>Autopilot is placing for you…</source>
        <translation>Le pilote automatique pose pour vous…</translation>
    </message>
    <message>
        <source>%1 is placing…</source>
        <translation>%1 pose ses cartes…</translation>
    </message>
    <message>
        <source>Fantasyland: set thirteen of your fourteen cards and throw one away.</source>
        <translation>Fantasyland : posez treize de vos quatorze cartes et jetez-en une.</translation>
    </message>
    <message>
        <source>Place the remaining cards.</source>
        <translation>Posez les cartes restantes.</translation>
    </message>
    <message>
        <source>Place two cards and throw one away.</source>
        <translation>Posez deux cartes et jetez-en une.</translation>
    </message>
    <message>
        <source>Place all five cards.</source>
        <translation>Posez les cinq cartes.</translation>
    </message>
    <message>
        <source>Throw away</source>
        <translation>Jeter</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Three Straights</source>
        <translation>Trois suites</translation>
    </message>
    <message>
        <source>Three Flushes</source>
        <translation>Trois couleurs</translation>
    </message>
    <message>
        <source>Six Pairs</source>
        <translation>Six paires</translation>
    </message>
    <message>
        <source>Five Pairs and a Set</source>
        <translation>Cinq paires et un brelan</translation>
    </message>
    <message>
        <source>Four Sets</source>
        <translation>Quatre brelans</translation>
    </message>
    <message>
        <source>One Colour</source>
        <translation>Une seule teinte</translation>
    </message>
    <message>
        <source>All Small</source>
        <translation>Tout petit</translation>
    </message>
    <message>
        <source>All Big</source>
        <translation>Tout grand</translation>
    </message>
    <message>
        <source>Twelve Royals</source>
        <translation>Douze figures</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Three Straight Flushes</source>
        <translation>Trois quintes flush</translation>
    </message>
    <message>
        <source>Royal Dragon</source>
        <translation>Dragon royal</translation>
    </message>
    <message>
        <source>You win the hand</source>
        <translation>Vous gagnez la main</translation>
    </message>
    <message>
        <source>Even hand</source>
        <translation>Main nulle</translation>
    </message>
    <message>
        <source>You lose the hand</source>
        <translation>Vous perdez la main</translation>
    </message>
    <message>
        <source>Next Hand</source>
        <translation>Main suivante</translation>
    </message>
    <message>
        <source>Zanvik Cards · Hand %1 · %2 · blinds %3/%4</source>
        <translation>Zanvik Cards · Main %1 · %2 · blinds %3/%4</translation>
    </message>
    <message>
        <source>My cards: %1</source>
        <translation>Mes cartes : %1</translation>
    </message>
    <message>
        <source>Board: %1</source>
        <translation>Tableau : %1</translation>
    </message>
    <message>
        <source>I won %1 (pot %2)</source>
        <translation>J’ai gagné %1 (pot %2)</translation>
    </message>
    <message>
        <source>I lost %1</source>
        <translation>J’ai perdu %1</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Aucun changement</translation>
    </message>
    <message>
        <source>The replay could not be deleted.</source>
        <translation>Impossible de supprimer le replay.</translation>
    </message>
    <message>
        <source>Hand History</source>
        <translation>Historique des mains</translation>
    </message>
    <message>
        <source>Hands</source>
        <comment>the tab of recorded hands</comment>
        <translation>Mains</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Show starred hands only</source>
        <translation>Afficher seulement les mains favorites</translation>
    </message>
    <message>
        <source>The hands you play are kept here. Tap one to replay it.</source>
        <translation>Les mains que vous jouez sont gardées ici. Touchez-en une pour la revoir.</translation>
    </message>
    <message>
        <source>No starred hands yet. Open a hand and tap the star.</source>
        <translation>Aucune main favorite pour l’instant. Ouvrez une main et touchez l’étoile.</translation>
    </message>
    <message>
        <source>Hand %1 · %2/%3 · %4</source>
        <translation>Main %1 · %2/%3 · %4</translation>
    </message>
    <message>
        <source>−%1</source>
        <translation>−%1</translation>
    </message>
    <message>
        <source>pot %1</source>
        <translation>pot %1</translation>
    </message>
    <message>
        <source>Remove star</source>
        <translation>Retirer l’étoile</translation>
    </message>
    <message>
        <source>Star This Hand</source>
        <translation>Mettre cette main en favori</translation>
    </message>
    <message>
        <source>First step</source>
        <translation>Première étape</translation>
    </message>
    <message>
        <source>Previous step</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>Play replay</source>
        <translation>Lancer le replay</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Mettre le replay en pause</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Dernière étape</translation>
    </message>
    <message>
        <source>This hand is no longer saved.</source>
        <translation>Cette main n’est plus enregistrée.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save to File…</source>
        <translation>Enregistrer dans un fichier…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message numerus="yes">
        <source>%n saved games. Watch them again.</source>
        <comment>1 saved game. Watch it again.</comment>
        <translation>
            <numerusform>%n partie enregistrée. Revoyez-la.</numerusform>
            <numerusform>%n parties enregistrées. Revoyez-les.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n saved Hold&apos;em hands. Replay them.</source>
        <comment>1 saved Hold&apos;em hand. Replay it.</comment>
        <translation>
            <numerusform>%n main de Hold’em enregistrée. Revoyez-la.</numerusform>
            <numerusform>%n mains de Hold’em enregistrées. Revoyez-les.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 chips</source>
        <comment>%1 chip</comment>
        <translation>
            <numerusform>%1 jeton</numerusform>
            <numerusform>%1 jetons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n hands saved</source>
        <comment>%1 of 1 hand saved</comment>
        <translation>
            <numerusform>%1 sur %n main enregistrée</numerusform>
            <numerusform>%1 sur %n mains enregistrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n games saved</source>
        <comment>%1 of 1 game saved</comment>
        <translation>
            <numerusform>%1 sur %n partie enregistrée</numerusform>
            <numerusform>%1 sur %n parties enregistrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <comment>1 seat</comment>
        <translation>
            <numerusform>%n place</numerusform>
            <numerusform>%n places</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Refill %1 chips</source>
        <comment>Refill %1 chip</comment>
        <translation>
            <numerusform>Recharger %1 jeton</numerusform>
            <numerusform>Recharger %1 jetons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick up to %n friends. They get your invitation when you press Play.</source>
        <comment>Pick up to 1 friend. They get your invitation when you press Play.</comment>
        <translation>
            <numerusform>Choisissez jusqu’à %n ami. Il recevra votre invitation quand vous appuierez sur Jouer.</numerusform>
            <numerusform>Choisissez jusqu’à %n amis. Ils recevront votre invitation quand vous appuierez sur Jouer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tap the row for the %n selected cards.</source>
        <comment>Tap the row for the 1 selected card.</comment>
        <translation>
            <numerusform>Touchez une rangée pour y poser %n carte choisie.</numerusform>
            <numerusform>Touchez une rangée pour y poser les %n cartes choisies.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shots</source>
        <comment>1 shot</comment>
        <translation>
            <numerusform>%n tir</numerusform>
            <numerusform>%n tirs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %n more fit in the %1.</source>
        <comment>Only 1 more fit in the %1.</comment>
        <translation>
            <numerusform>%1 : plus que %n place.</numerusform>
            <numerusform>%1 : plus que %n places.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <comment>1 card left</comment>
        <translation>
            <numerusform>%n carte restante</numerusform>
            <numerusform>%n cartes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bombs ×%1</source>
        <comment>1 bomb ×%1</comment>
        <translation>
            <numerusform>%n bombe ×%1</numerusform>
            <numerusform>%n bombes ×%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n bombs)</source>
        <comment>(1 bomb)</comment>
        <translation>
            <numerusform>(%n bombe)</numerusform>
            <numerusform>(%n bombes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards to match the lead.</source>
        <comment>Play 1 card to match the lead.</comment>
        <translation>
            <numerusform>Jouez %n carte, comme l’entame.</numerusform>
            <numerusform>Jouez %n cartes, autant que l’entame.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You threw %n cards</source>
        <comment>You threw 1 card</comment>
        <translation>
            <numerusform>Vous avez lancé %n carte</numerusform>
            <numerusform>Vous avez lancé %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 threw %n cards</source>
        <comment>%1 threw 1 card</comment>
        <translation>
            <numerusform>%1 a lancé %n carte</numerusform>
            <numerusform>%1 a lancé %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pick exactly %n cards to put in the bottom (%1 picked).</source>
        <comment>Pick exactly 1 card to put in the bottom (%1 picked).</comment>
        <translation>
            <numerusform>Choisissez exactement %n carte pour le talon (choisies : %1).</numerusform>
            <numerusform>Choisissez exactement %n cartes pour le talon (choisies : %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Play %n cards. Follow the suit led if you can.</source>
        <comment>Play 1 card. Follow the suit led if you can.</comment>
        <translation>
            <numerusform>Jouez %n carte. Fournissez la couleur demandée si vous le pouvez.</numerusform>
            <numerusform>Jouez %n cartes. Fournissez la couleur demandée si vous le pouvez.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>+%n levels</source>
        <comment>+1 level</comment>
        <translation>
            <numerusform>+%n niveau</numerusform>
            <numerusform>+%n niveaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points: doubled by the last trick.</source>
        <comment>The bottom was worth 1 point: doubled by the last trick.</comment>
        <translation>
            <numerusform>Le talon valait %n point : doublé par le dernier pli.</numerusform>
            <numerusform>Le talon valait %n points : doublés par le dernier pli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The bottom was worth %n points, multiplied by %1 by the last trick.</source>
        <comment>The bottom was worth 1 point, multiplied by %1 by the last trick.</comment>
        <translation>
            <numerusform>Le talon valait %n point, multiplié par %1 par le dernier pli.</numerusform>
            <numerusform>Le talon valait %n points, multipliés par %1 par le dernier pli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 buried the bottom (%n points)</source>
        <comment>%1 buried the bottom (1 point)</comment>
        <translation>
            <numerusform>%1 a fait son écart (%n point)</numerusform>
            <numerusform>%1 a fait son écart (%n points)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <comment>1 hour ago</comment>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days ago</source>
        <comment>%1 day ago</comment>
        <translation>
            <numerusform>il y a %1 jour</numerusform>
            <numerusform>il y a %1 jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won %n chips. Deal again?</source>
        <comment>You won 1 chip. Deal again?</comment>
        <translation>
            <numerusform>Vous avez gagné %n jeton. On redistribue ?</numerusform>
            <numerusform>Vous avez gagné %n jetons. On redistribue ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You lost %n chips. Deal again?</source>
        <comment>You lost 1 chip. Deal again?</comment>
        <translation>
            <numerusform>Vous avez perdu %n jeton. On redistribue ?</numerusform>
            <numerusform>Vous avez perdu %n jetons. On redistribue ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards in the shoe</source>
        <comment>1 card in the shoe</comment>
        <translation>
            <numerusform>%n carte dans le sabot</numerusform>
            <numerusform>%n cartes dans le sabot</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n players</source>
        <comment>%1 · 1 player</comment>
        <translation>
            <numerusform>%1 · %n joueur</numerusform>
            <numerusform>%1 · %n joueurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cash Table · %n seats</source>
        <comment>Cash Table · 1 seat</comment>
        <translation>
            <numerusform>Cash game · %n place</numerusform>
            <numerusform>Cash game · %n places</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Cash · %n seats</source>
        <comment>%1 Cash · 1 seat</comment>
        <translation>
            <numerusform>%1 cash · %n place</numerusform>
            <numerusform>%1 cash · %n places</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of %n players.</source>
        <comment>Out of 1 player.</comment>
        <translation>
            <numerusform>Sur %n joueur.</numerusform>
            <numerusform>Sur %n joueurs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Out of %n players</source>
        <comment>Out of 1 player</comment>
        <translation>
            <numerusform>Sur %n joueur</numerusform>
            <numerusform>Sur %n joueurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n watching</source>
        <comment>1 watching</comment>
        <translation>
            <numerusform>%n spectateur</numerusform>
            <numerusform>%n spectateurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use a time bank: %1 more seconds, %n left</source>
        <comment>Use a time bank: %1 more seconds, 1 left</comment>
        <translation>
            <numerusform>Utiliser une réserve de temps : %1 secondes de plus, %n restante</numerusform>
            <numerusform>Utiliser une réserve de temps : %1 secondes de plus, %n restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row</source>
        <comment>1 day in a row</comment>
        <translation>
            <numerusform>%n jour d’affilée</numerusform>
            <numerusform>%n jours d’affilée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-day streak</source>
        <comment>1-day streak</comment>
        <translation>
            <numerusform>%n jour d’affilée</numerusform>
            <numerusform>%n jours d’affilée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 of %n seats · host %3</source>
        <comment>%1 · %2 of 1 seat · host %3</comment>
        <translation>
            <numerusform>%1 · %2 sur %n place · hôte %3</numerusform>
            <numerusform>%1 · %2 sur %n places · hôte %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · in progress · %n computer players could be replaced · host %2</source>
        <comment>%1 · in progress · 1 computer player could be replaced · host %2</comment>
        <translation>
            <numerusform>%1 · en cours · %n joueur ordinateur remplaçable · hôte %2</numerusform>
            <numerusform>%1 · en cours · %n joueurs ordinateur remplaçables · hôte %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n seats · hosted by %2</source>
        <comment>%1 · 1 seat · hosted by %2</comment>
        <translation>
            <numerusform>%1 · %n place · organisée par %2</numerusform>
            <numerusform>%1 · %n places · organisée par %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>They rise every %n hands.</source>
        <comment>They rise every hand.</comment>
        <translation>
            <numerusform>Elles montent chaque fois que %n main est jouée.</numerusform>
            <numerusform>Elles montent toutes les %n mains.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hands they go to %1 / %2.</source>
        <comment>In 1 hand they go to %1 / %2.</comment>
        <translation>
            <numerusform>Dans %n main, elles passent à %1 / %2.</numerusform>
            <numerusform>Dans %n mains, elles passent à %1 / %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>They stay as they are now.</source>
        <translation>Elles restent désormais telles quelles.</translation>
    </message>
    <message>
        <source>Next hand they go to %1 / %2.</source>
        <translation>À la prochaine main, elles passent à %1 / %2.</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>NIV</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the online table</comment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Play</source>
        <comment>start the replay</comment>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>how many were won, a statistic</comment>
        <translation>Gagnés</translation>
    </message>
</context>
</TS>
