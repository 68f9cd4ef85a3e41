<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnswerSender</name>
    <message>
        <source>Answers are kept on this computer and sent when the class server can be reached: %1</source>
        <translation>Les réponses sont conservées sur cet ordinateur et seront envoyées au serveur de la classe dès qu’il sera joignable&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ClassView</name>
    <message>
        <source>The folder cannot be read: %1.</source>
        <translation>Le dossier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>There are no pupils&apos; folders in this folder. Each pupil has a folder of their own inside it, where they start pelomar.</source>
        <translation>Ce dossier ne contient aucun dossier d’élève. Chaque élève y a son propre dossier, dans lequel il lance pelomar.</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>L’historique ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>aucun fichier n’a été choisi</translation>
    </message>
    <message>
        <source>The class server holds no class %1 that %2 may read.</source>
        <translation>Le serveur de classe ne contient aucune classe %1 que %2 puisse lire.</translation>
    </message>
    <message>
        <source>%1 The table shows the class as it was read last; it is read again every few seconds.</source>
        <translation>%1 Le tableau montre la classe telle qu’elle a été lue la dernière fois&#xa0;; elle est relue toutes les quelques secondes.</translation>
    </message>
    <message>
        <source>%1 It is tried again every few seconds.</source>
        <translation>%1 Une nouvelle tentative a lieu toutes les quelques secondes.</translation>
    </message>
    <message>
        <source>The answers cannot be read from the class server: %1</source>
        <translation>Les réponses ne peuvent pas être lues sur le serveur de classe&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Practise solving equations in letters step by step: pick the correct next step out of
up to four candidates, and read why a wrong one is wrong.

Scores are kept in score.json in the folder pelomar is started from; start it from a
separate folder for each learner.

Toolkit options such as -platform, -reverse and -style are also accepted.</source>
        <translation>Entraîne-toi à résoudre pas à pas des équations littérales : choisis la bonne étape suivante
parmi quatre propositions au plus, et lis pourquoi une mauvaise est fausse.

Les scores sont gardés dans score.json, dans le dossier depuis lequel pelomar est lancé ;
lance-le depuis un dossier distinct pour chaque élève.

Les options de la boîte à outils Qt, comme -platform, -reverse et -style, sont aussi acceptées.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Essaie « %1 --help » pour voir les options.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>takes no arguments, but was given %1</source>
        <translation>n&apos;accepte aucun argument, mais a reçu %1</translation>
    </message>
    <message>
        <source>needs a graphical display for its window, but none was found (is DISPLAY set?)</source>
        <translation>a besoin d&apos;un affichage graphique pour sa fenêtre, mais n&apos;en a trouvé aucun (DISPLAY est-elle définie ?)</translation>
    </message>
    <message>
        <source>Opens the class overview of the class on the class server that FILE describes (host, database, class, the teacher&apos;s user name and password file).</source>
        <translation>Ouvre la vue de la classe sur le serveur de classe que décrit FILE (hôte, base de données, classe, nom d’utilisateur et fichier de mot de passe de l’enseignant).</translation>
    </message>
    <message>
        <source>--class-server takes one file and nothing besides it</source>
        <translation>--class-server prend un seul fichier et rien d’autre</translation>
    </message>
    <message>
        <source>Sends the answers to the class server that FILE describes (without it, pelomar-server.conf in the folder pelomar is started from, when there is one).</source>
        <translation>Envoie les réponses au serveur de la classe que décrit FILE (sans cette option, à celui de pelomar-server.conf dans le dossier d’où pelomar est lancé, s’il existe).</translation>
    </message>
</context>
<context>
    <name>EquationInfo</name>
    <message>
        <source>&lt;p&gt;The above equation is to be solved for the variable </source>
        <translation>&lt;p&gt;Dans l&apos;équation ci-dessus, il faut isoler la variable </translation>
    </message>
    <message>
        <source>Choose the (only) correct answer for the given equation from the available buttons.&lt;/p&gt;</source>
        <translation>Choisis parmi les boutons proposés la (seule) bonne réponse pour cette équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the other side of the equation has been &lt;b&gt;squared&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer le &lt;b&gt;carré&lt;/b&gt;, nous avons &lt;b&gt;élevé au carré&lt;/b&gt; l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the subtrahend to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éviter ce genre d&apos;erreur, il vaut mieux faire passer le terme soustrait dans l&apos;autre membre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the divisor to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éviter ce genre d&apos;erreur, il vaut mieux faire passer le dénominateur dans l&apos;autre membre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the addition as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord éliminer la multiplication, car l&apos;addition n&apos;en est qu&apos;un facteur (entre parenthèses).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the subtraction as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord éliminer la multiplication, car la soustraction n&apos;en est qu&apos;un facteur (entre parenthèses).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we want to get our variable out of a divisor whenever we can.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Règle&#xa0;: dès que c&apos;est possible, on fait sortir notre variable du dénominateur.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No current solve strategy could be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune stratégie de résolution n&apos;a été trouvée pour cette étape.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An addition can be solved by &lt;b&gt;subtracting&lt;/b&gt; the term in question from both sides of the equals sign. The term then disappears from the original side. So it has to be subtracted from the &apos;target&apos; side, not added to it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;On élimine une addition en &lt;b&gt;soustrayant&lt;/b&gt; le terme en question aux deux membres de l&apos;équation. Ce terme disparaît alors du membre d&apos;origine. Il faut donc le soustraire au membre «&#xa0;cible&#xa0;», et non l&apos;y ajouter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A multiplication can be solved by &lt;b&gt;dividing&lt;/b&gt; both sides of the equals sign by the factor in question. The factor then disappears from the original side. So the &apos;target&apos; side has to be divided by it, not multiplied by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;On élimine une multiplication en &lt;b&gt;divisant&lt;/b&gt; les deux membres de l&apos;équation par le facteur en question. Ce facteur disparaît alors du membre d&apos;origine. Il faut donc diviser le membre «&#xa0;cible&#xa0;» par ce facteur, et non le multiplier par lui.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A subtraction can be solved by &lt;b&gt;adding&lt;/b&gt; the term in question to both sides of the equals sign. The term then disappears from the original side. So it has to be added to the &apos;target&apos; side, not subtracted from it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;On élimine une soustraction en &lt;b&gt;ajoutant&lt;/b&gt; le terme en question aux deux membres de l&apos;équation. Ce terme disparaît alors du membre d&apos;origine. Il faut donc l&apos;ajouter au membre «&#xa0;cible&#xa0;», et non l&apos;y soustraire.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division can be solved by &lt;b&gt;multiplying&lt;/b&gt; both sides of the equals sign by the divisor (the lower part of the fraction). The divisor then disappears from the original side. So the &apos;target&apos; side has to be multiplied by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;On élimine une division en &lt;b&gt;multipliant&lt;/b&gt; les deux membres de l&apos;équation par le diviseur (le dénominateur de la fraction). Le diviseur disparaît alors du membre d&apos;origine. Il faut donc multiplier le membre «&#xa0;cible&#xa0;» par ce diviseur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square can be solved by taking the &lt;b&gt;square root&lt;/b&gt; of both sides of the equals sign. The square then disappears from the original side, and the &apos;target&apos; side ends up under a square root.&lt;/p&gt;</source>
        <translation>&lt;p&gt;On élimine un carré en prenant la &lt;b&gt;racine carrée&lt;/b&gt; des deux membres de l&apos;équation. Le carré disparaît alors du membre d&apos;origine, et le membre «&#xa0;cible&#xa0;» se retrouve sous une racine carrée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, we have taken the square root of the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer la &lt;b&gt;racine carrée&lt;/b&gt;, nous avons pris la racine carrée de l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square root can be solved by &lt;b&gt;squaring&lt;/b&gt; both sides of the equals sign. The square root then disappears from the original side, and the &apos;target&apos; side is squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;On élimine une racine carrée en &lt;b&gt;élevant au carré&lt;/b&gt; les deux membres de l&apos;équation. La racine carrée disparaît alors du membre d&apos;origine, et le membre «&#xa0;cible&#xa0;» est élevé au carré.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of addition is subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;opération inverse de l&apos;addition est la soustraction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of multiplication is division.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;opération inverse de la multiplication est la division.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of subtraction is addition.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;opération inverse de la soustraction est l&apos;addition.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operation of division is multiplication.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;opération inverse de la division est la multiplication.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the product binds more strongly and has to be seen as one summand of the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord éliminer l&apos;addition, car le produit est prioritaire&#xa0;: il forme un seul terme de la somme («&#xa0;extérieure&#xa0;»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the product binds more strongly and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord éliminer la soustraction, car le produit est prioritaire&#xa0;: il forme un seul terme de la différence («&#xa0;extérieure&#xa0;»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the division binds more strongly and has to be seen as one summand of the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord éliminer l&apos;addition, car la division est prioritaire&#xa0;: elle forme un seul terme de la somme («&#xa0;extérieure&#xa0;»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the division binds more strongly and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord éliminer la soustraction, car la division est prioritaire&#xa0;: elle forme un seul terme de la différence («&#xa0;extérieure&#xa0;»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the addition as just one part (above or below the fraction bar).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord éliminer la division, car l&apos;addition n&apos;en est qu&apos;une partie (au-dessus ou au-dessous de la barre de fraction).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the subtraction as just one part (above or below the fraction bar).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord éliminer la division, car la soustraction n&apos;en est qu&apos;une partie (au-dessus ou au-dessous de la barre de fraction).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operation to move a term to the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Règle&#xa0;: pour faire passer un terme dans l&apos;autre membre, on applique l&apos;opération inverse.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operation to move a term to the other side. But we must not forget that the remaining part may keep a minus sign, so it is safer to do as suggested above.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Règle&#xa0;: pour faire passer un terme dans l&apos;autre membre, on applique l&apos;opération inverse. Mais il ne faut pas oublier que la partie restante peut garder un signe moins&#xa0;; il est donc plus sûr de procéder comme indiqué ci-dessus.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the (correct!) inverse operation to move a term to the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Règle&#xa0;: pour faire passer un terme dans l&apos;autre membre, on applique la (bonne&#xa0;!) opération inverse.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, multiplication and division take precedence over addition and subtraction.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Règle&#xa0;: la multiplication et la division sont prioritaires sur l&apos;addition et la soustraction.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to obey the order of operations and solve the outermost one first.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Règle&#xa0;: on respecte l&apos;ordre des opérations et on élimine d&apos;abord l&apos;opération la plus extérieure.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; we are looking for is part of an addition here. We want to move the summand without our variable to the other side of the equals sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La variable cherchée &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; fait ici partie d&apos;une addition. Nous voulons faire passer le terme qui ne contient pas notre variable dans l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a subtraction here. We want to move the subtrahend (the right part of the subtraction) to the other side of the equals sign, whether it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La variable cherchée &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; fait ici partie d&apos;une soustraction. Nous voulons faire passer le terme soustrait (à droite du signe moins) dans l&apos;autre membre de l&apos;équation, qu&apos;il contienne la variable ou non.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a multiplication here. We want to move the factor without our variable to the other side of the equals sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La variable cherchée &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; fait ici partie d&apos;une multiplication. Nous voulons faire passer le facteur qui ne contient pas notre variable dans l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for is part of a division here. We want to move the divisor (the lower part of the fraction) to the other side of the equals sign, whether it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La variable cherchée &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; fait ici partie d&apos;une division. Nous voulons faire passer le dénominateur (la partie inférieure de la fraction) dans l&apos;autre membre de l&apos;équation, qu&apos;il contienne la variable ou non.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for (or at least the term it is in) is squared. We want to take the square root of both sides of the equation. That removes the square on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La variable cherchée &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (ou du moins le terme qui la contient) est élevée au carré. Nous voulons prendre la racine carrée des deux membres de l&apos;équation. Cela élimine le carré dans le membre de la variable.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we are looking for (or at least the term it is in) is inside a square root. We want to square both sides of the equation. That removes the square root on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La variable cherchée &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (ou du moins le terme qui la contient) se trouve sous une racine carrée. Nous voulons élever les deux membres de l&apos;équation au carré. Cela élimine la racine carrée dans le membre de la variable.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;All letters stand for positive numbers, and the squared term is built from them without any minus sign, so it is positive as well. That is why the square root of its square gives back exactly this term.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Toutes les lettres désignent des nombres positifs, et le terme élevé au carré est formé de ces lettres sans aucun signe moins, donc il est lui aussi positif. C&apos;est pourquoi la racine carrée de son carré redonne exactement ce terme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division cannot be turned round: 6/3 is not the same as 3/6. To undo the multiplication, the whole other side is divided by the factor, so the other side goes above the fraction bar and the factor below it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une division ne se retourne pas&#xa0;: 6/3 n&apos;est pas la même chose que 3/6. Pour éliminer la multiplication, on divise tout l&apos;autre membre par le facteur&#xa0;: l&apos;autre membre se place au-dessus de la barre de fraction et le facteur en dessous.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The other side has to be divided as a whole: every part of it is divided by the factor, so the whole other side goes above the fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;autre membre doit être divisé en entier&#xa0;: chacune de ses parties est divisée par le facteur, donc tout l&apos;autre membre se place au-dessus de la barre de fraction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The other side has to be multiplied as a whole: every part of it is multiplied by the divisor, so the whole other side goes in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;autre membre doit être multiplié en entier&#xa0;: chacune de ses parties est multipliée par le diviseur, donc tout l&apos;autre membre se met entre parenthèses.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An addition is solved by &lt;b&gt;subtracting&lt;/b&gt; the term in question from both sides. So the other side comes first, and the moved term is subtracted from it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;On élimine une addition en &lt;b&gt;soustrayant&lt;/b&gt; le terme en question des deux membres. L&apos;autre membre vient donc en premier, et on en soustrait le terme déplacé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square is a term multiplied by itself, not by 2. It is undone by taking the &lt;b&gt;square root&lt;/b&gt; of both sides.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un carré est un terme multiplié par lui-même, pas par 2. On l&apos;élimine en prenant la &lt;b&gt;racine carrée&lt;/b&gt; des deux membres.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, the other side of the equation has been &lt;b&gt;doubled&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer la &lt;b&gt;racine carrée&lt;/b&gt;, nous avons &lt;b&gt;multiplié par 2&lt;/b&gt; l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square root is undone by &lt;b&gt;squaring&lt;/b&gt; both sides, that is, by multiplying each side by itself, not by 2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;On élimine une racine carrée en &lt;b&gt;élevant au carré&lt;/b&gt; les deux membres, c&apos;est-à-dire en multipliant chaque membre par lui-même, pas par 2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square root of a sum is not the sum of the square roots: √(9 + 16) is 5, but √9 + √16 is 7. The root goes over the whole other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La racine carrée d&apos;une somme n&apos;est pas la somme des racines carrées&#xa0;: √(9 + 16) vaut 5, mais √9 + √16 vaut 7. La racine s&apos;étend sur tout l&apos;autre membre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, each part of the other side has been squared instead of the whole side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer la &lt;b&gt;racine carrée&lt;/b&gt;, nous avons élevé au carré chaque partie de l&apos;autre membre au lieu du membre entier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square of a sum is not the sum of the squares: (2 + 3)² is 25, but 2² + 3² is 13. The whole other side is squared, in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le carré d&apos;une somme n&apos;est pas la somme des carrés&#xa0;: (2 + 3)² vaut 25, mais 2² + 3² vaut 13. On élève au carré tout l&apos;autre membre, entre parenthèses.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The square root has to be taken of both sides as a whole, so it goes over the whole other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La racine carrée doit porter sur chacun des deux membres en entier&#xa0;: elle s&apos;étend donc sur tout l&apos;autre membre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, only one part of the other side has been squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer la &lt;b&gt;racine carrée&lt;/b&gt;, nous n&apos;avons élevé au carré qu&apos;une partie de l&apos;autre membre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Both sides have to be squared as a whole, so the whole other side is squared, in brackets.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les deux membres doivent être élevés au carré en entier&#xa0;: on élève donc au carré tout l&apos;autre membre, entre parenthèses.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, the order of the two terms of a division or a subtraction matters: swapping them changes the result.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Règle&#xa0;: dans une division ou une soustraction, l&apos;ordre des deux termes compte&#xa0;; les échanger change le résultat.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, whatever we do to one side of the equation, we have to do to the whole other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Règle&#xa0;: ce que l&apos;on fait à un membre de l&apos;équation, on doit le faire à tout l&apos;autre membre.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, a square root or a square applies to the whole side: the root of a sum is not the sum of the roots, and the square of a sum is not the sum of the squares.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;Règle&#xa0;: une racine carrée ou un carré porte sur tout le membre&#xa0;; la racine d&apos;une somme n&apos;est pas la somme des racines, et le carré d&apos;une somme n&apos;est pas la somme des carrés.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving an &lt;b&gt;addition&lt;/b&gt;, the term %2 without our variable %1 has been &lt;b&gt;added&lt;/b&gt; to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer l&apos;&lt;b&gt;addition&lt;/b&gt;, nous avons &lt;b&gt;ajouté&lt;/b&gt; le terme %2 qui ne contient pas notre variable %1 à l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, the other side of the equation has been &lt;b&gt;multiplied&lt;/b&gt; by the factor %2 without our variable %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer la &lt;b&gt;multiplication&lt;/b&gt;, nous avons &lt;b&gt;multiplié&lt;/b&gt; l&apos;autre membre de l&apos;équation par le facteur %2 qui ne contient pas notre variable %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;subtraction&lt;/b&gt;, the relevant term (the subtrahend %2, the right part of the subtraction) has been &lt;b&gt;subtracted&lt;/b&gt; from the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer la &lt;b&gt;soustraction&lt;/b&gt;, nous avons &lt;b&gt;soustrait&lt;/b&gt; le terme concerné (le terme soustrait %2, à droite du signe moins) à l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, the other side of the equation has been &lt;b&gt;divided&lt;/b&gt; by the relevant term (the divisor %2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer la &lt;b&gt;division&lt;/b&gt;, nous avons &lt;b&gt;divisé&lt;/b&gt; l&apos;autre membre de l&apos;équation par le terme concerné (le diviseur %2).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the minuend %2 (the left part of the subtraction) to the other side of the equation. Our variable %1 is in the subtrahend, so that&apos;s OK. But we have ignored the fact that the remaining term was subtracted, not added, so the remaining subtrahend has lost its minus sign.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;soustraction&lt;/b&gt;, nous avons fait passer le premier terme %2 (à gauche du signe moins) dans l&apos;autre membre de l&apos;équation. Notre variable %1 se trouve dans le terme soustrait&#xa0;: jusque-là, c&apos;est correct. Mais nous avons oublié que le terme restant était soustrait, et non ajouté&#xa0;: il a donc perdu son signe moins.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the numerator %2 (the upper part of the fraction) to the other side of the equation. Our variable %1 is in the divisor (the lower part), so that seems to make sense. But we have ignored the fact that the remaining term is still a divisor, with the numerator now being &apos;1&apos;. The remaining term still has to be written below a fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;division&lt;/b&gt;, nous avons fait passer le numérateur %2 (la partie supérieure de la fraction) dans l&apos;autre membre de l&apos;équation. Notre variable %1 se trouve au dénominateur (la partie inférieure)&#xa0;: cela semble donc logique. Mais nous avons oublié que le terme restant est toujours au dénominateur, avec désormais 1 pour numérateur. Le terme restant doit donc toujours être écrit sous une barre de fraction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt;, we have moved the summand %2 that does not contain our variable %1 to the other side of the equation. But instead of being subtracted there, it appears as a divisor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;addition&lt;/b&gt;, nous avons fait passer le terme %2 qui ne contient pas notre variable %1 dans l&apos;autre membre de l&apos;équation. Mais au lieu d&apos;y être soustrait, il y apparaît comme diviseur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt;, we have moved the factor %2 that does not contain our variable %1 to the other side of the equation. But instead of dividing that side by it, we have subtracted it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;multiplication&lt;/b&gt;, nous avons fait passer le facteur %2 qui ne contient pas notre variable %1 dans l&apos;autre membre de l&apos;équation. Mais au lieu de diviser ce membre par ce facteur, nous l&apos;avons soustrait.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation. But instead of adding it there, we have multiplied that side by it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;soustraction&lt;/b&gt;, nous avons fait passer le terme soustrait %2 (à droite du signe moins) dans l&apos;autre membre de l&apos;équation. Mais au lieu de l&apos;y ajouter, nous avons multiplié ce membre par ce terme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation. But instead of multiplying by it, we have added it there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;division&lt;/b&gt;, nous avons fait passer le dénominateur %2 (la partie inférieure de la fraction) dans l&apos;autre membre de l&apos;équation. Mais au lieu de multiplier par ce terme, nous l&apos;y avons ajouté.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a multiplication, we have moved one factor %2 of the multiplication to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;addition&lt;/b&gt; qui contient une multiplication, nous avons fait passer un facteur %2 de la multiplication dans l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a multiplication, we have moved one factor %2 of the multiplication to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;soustraction&lt;/b&gt; qui contient une multiplication, nous avons fait passer un facteur %2 de la multiplication dans l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a division, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;addition&lt;/b&gt; qui contient une division, nous avons fait passer le dénominateur %2 (la partie inférieure de la fraction) dans l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a division, we have moved the divisor %2 (the lower part of the fraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;soustraction&lt;/b&gt; qui contient une division, nous avons fait passer le dénominateur %2 (la partie inférieure de la fraction) dans l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains an addition, we have moved one summand %2 of the addition to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;multiplication&lt;/b&gt; qui contient une addition, nous avons fait passer un terme %2 de l&apos;addition dans l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains an addition, we have moved one summand %2 of the addition to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;division&lt;/b&gt; qui contient une addition, nous avons fait passer un terme %2 de l&apos;addition dans l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains a subtraction, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;multiplication&lt;/b&gt; qui contient une soustraction, nous avons fait passer le terme soustrait %2 (à droite du signe moins) dans l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains a subtraction, we have moved the subtrahend %2 (the right part of the subtraction) to the other side of the equation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer cette &lt;b&gt;division&lt;/b&gt; qui contient une soustraction, nous avons fait passer le terme soustrait %2 (à droite du signe moins) dans l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, the factor %2 without our variable has been divided by the other side of the equation, instead of the other side being divided by the factor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer la &lt;b&gt;multiplication&lt;/b&gt;, nous avons divisé le facteur %2 qui ne contient pas notre variable par l&apos;autre membre de l&apos;équation, au lieu de diviser l&apos;autre membre par ce facteur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, only one part of the other side has been divided by the factor %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer la &lt;b&gt;multiplication&lt;/b&gt;, nous n&apos;avons divisé qu&apos;une partie de l&apos;autre membre par le facteur %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, only one part of the other side has been multiplied by the divisor %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer la &lt;b&gt;division&lt;/b&gt;, nous n&apos;avons multiplié qu&apos;une partie de l&apos;autre membre par le diviseur %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving an &lt;b&gt;addition&lt;/b&gt;, the subtraction on the other side has been written the other way round: the other side has been subtracted from the moved term %2.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer l&apos;&lt;b&gt;addition&lt;/b&gt;, nous avons écrit la soustraction de l&apos;autre membre à l&apos;envers : l&apos;autre membre a été soustrait du terme déplacé %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been treated as a factor: the other side of the equation has been &lt;b&gt;halved&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer le &lt;b&gt;carré&lt;/b&gt;, nous avons traité l&apos;exposant %2 comme un facteur : nous avons &lt;b&gt;divisé par 2&lt;/b&gt; l&apos;autre membre de l&apos;équation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been removed by taking the square root of each part of the other side instead of the whole side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer l&apos;exposant %2 du &lt;b&gt;carré&lt;/b&gt;, nous avons pris la racine carrée de chaque partie de l&apos;autre membre au lieu du membre entier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the exponent %2 has been removed by taking the square root of only one part of the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer l&apos;exposant %2 du &lt;b&gt;carré&lt;/b&gt;, nous n&apos;avons pris la racine carrée que d&apos;une partie de l&apos;autre membre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, the divisor %2 has been divided by the other side of the equation, instead of the other side being &lt;b&gt;multiplied&lt;/b&gt; by the divisor.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer la &lt;b&gt;division&lt;/b&gt;, nous avons divisé le diviseur %2 par l&apos;autre membre de l&apos;équation, au lieu de &lt;b&gt;multiplier&lt;/b&gt; l&apos;autre membre par le diviseur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division is undone by &lt;b&gt;multiplying&lt;/b&gt; both sides by the divisor. The divisor then disappears from the original side and multiplies the other side; it does not go above a new fraction bar.&lt;/p&gt;</source>
        <translation>&lt;p&gt;On élimine une division en &lt;b&gt;multipliant&lt;/b&gt; les deux membres par le diviseur. Le diviseur disparaît alors du membre de départ et multiplie l&apos;autre membre&#xa0;; il ne se place pas au-dessus d&apos;une nouvelle barre de fraction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, the other side of the equation has been squared without brackets, so the square only belongs to its last part.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éliminer la &lt;b&gt;racine carrée&lt;/b&gt;, nous avons élevé l&apos;autre membre de l&apos;équation au carré sans parenthèses&#xa0;: le carré ne porte donc que sur sa dernière partie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Without brackets, a square belongs only to the term just before it: 2 + 3² is 11, but (2 + 3)² is 25. The whole other side goes in brackets before it is squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sans parenthèses, un carré ne porte que sur le terme placé juste avant lui&#xa0;: 2 + 3² vaut 11, mais (2 + 3)² vaut 25. On met tout l&apos;autre membre entre parenthèses avant de l&apos;élever au carré.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>EquationParser</name>
    <message>
        <source>Write the next line of the solution.</source>
        <translation>Écris la ligne suivante de la solution.</translation>
    </message>
    <message>
        <source>This sign cannot be used here.</source>
        <translation>Ce signe ne peut pas être utilisé ici.</translation>
    </message>
    <message>
        <source>A bracket is opened here and never closed.</source>
        <translation>Une parenthèse est ouverte ici et jamais fermée.</translation>
    </message>
    <message>
        <source>This bracket closes one that was never opened.</source>
        <translation>Cette parenthèse en ferme une qui n&apos;a jamais été ouverte.</translation>
    </message>
    <message>
        <source>There is nothing between these brackets.</source>
        <translation>Il n&apos;y a rien entre ces parenthèses.</translation>
    </message>
    <message>
        <source>The equals sign is missing.</source>
        <translation>Le signe égal manque.</translation>
    </message>
    <message>
        <source>There are two equals signs.</source>
        <translation>Il y a deux signes égal.</translation>
    </message>
    <message>
        <source>One side of the equals sign is empty.</source>
        <translation>Un côté du signe égal est vide.</translation>
    </message>
    <message>
        <source>An operator stands at the end.</source>
        <translation>Un signe d&apos;opération se trouve à la fin.</translation>
    </message>
    <message>
        <source>A term is missing after this sign.</source>
        <translation>Il manque un terme après ce signe.</translation>
    </message>
    <message>
        <source>A term is missing before this sign.</source>
        <translation>Il manque un terme avant ce signe.</translation>
    </message>
    <message>
        <source>Two signs stand side by side here.</source>
        <translation>Deux signes se suivent ici.</translation>
    </message>
    <message>
        <source>A sign is missing before this number.</source>
        <translation>Il manque un signe avant ce nombre.</translation>
    </message>
    <message>
        <source>This number has too many digits.</source>
        <translation>Ce nombre a trop de chiffres.</translation>
    </message>
    <message>
        <source>This line is too long.</source>
        <translation>Cette ligne est trop longue.</translation>
    </message>
</context>
<context>
    <name>HistoryDatabase</name>
    <message>
        <source>it was made by a newer version of pelomar</source>
        <translation>il a été créé par une version plus récente de pelomar</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>le pilote SQLite de Qt n’est pas installé</translation>
    </message>
    <message>
        <source>Your answer history cannot be saved: %1.</source>
        <translation>L’historique de tes réponses ne peut pas être enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>ce n’est pas une base de données SQLite</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>il appartient à un autre programme</translation>
    </message>
    <message>
        <source>%1 does not belong to it and cannot be moved aside (%2)</source>
        <translation>%1 ne lui appartient pas et ne peut pas être mis de côté (%2)</translation>
    </message>
    <message>
        <source>%1 did not belong to the answer history and is kept as %2.</source>
        <translation>%1 n’appartenait pas à l’historique de tes réponses et est conservé sous le nom %2.</translation>
    </message>
    <message>
        <source>the SQLite library has no file layer for it</source>
        <translation>il manque à la bibliothèque SQLite la couche de fichiers nécessaire</translation>
    </message>
    <message>
        <source>it cannot be used (%1) and cannot be moved aside (%2)</source>
        <translation>il ne peut être ni utilisé (%1) ni mis de côté (%2)</translation>
    </message>
    <message>
        <source>The answer history could not be used (%1): it is kept unchanged as %2, and a new history was started.</source>
        <translation>L’historique des réponses n’a pas pu être utilisé (%1)&#xa0;: il est conservé tel quel sous le nom %2, et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>Your answer history cannot be saved: %1. Answers waiting to be saved: %2.</source>
        <translation>L’historique de tes réponses ne peut pas être enregistré&#xa0;: %1. Réponses en attente d’enregistrement&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Added a term instead of subtracting it</source>
        <translation>Terme ajouté au lieu d&apos;être soustrait</translation>
    </message>
    <message>
        <source>Multiplied by a factor instead of dividing by it</source>
        <translation>Multiplication par le facteur au lieu d&apos;une division</translation>
    </message>
    <message>
        <source>Subtracted a term instead of adding it</source>
        <translation>Terme soustrait au lieu d&apos;être ajouté</translation>
    </message>
    <message>
        <source>Divided by the divisor instead of multiplying by it</source>
        <translation>Division par le dénominateur au lieu d&apos;une multiplication</translation>
    </message>
    <message>
        <source>Squared instead of taking the square root</source>
        <translation>Élévation au carré au lieu de la racine carrée</translation>
    </message>
    <message>
        <source>Took the square root instead of squaring</source>
        <translation>Racine carrée prise au lieu d&apos;une élévation au carré</translation>
    </message>
    <message>
        <source>Moved the minuend and lost the minus sign of the rest</source>
        <translation>Premier terme déplacé et signe moins du reste perdu</translation>
    </message>
    <message>
        <source>Moved the numerator and lost the fraction bar of the rest</source>
        <translation>Numérateur déplacé et barre de fraction du reste perdue</translation>
    </message>
    <message>
        <source>Undid an addition by dividing</source>
        <translation>Addition éliminée par une division</translation>
    </message>
    <message>
        <source>Undid a multiplication by subtracting</source>
        <translation>Multiplication éliminée par une soustraction</translation>
    </message>
    <message>
        <source>Undid a subtraction by multiplying</source>
        <translation>Soustraction éliminée par une multiplication</translation>
    </message>
    <message>
        <source>Undid a division by adding</source>
        <translation>Division éliminée par une addition</translation>
    </message>
    <message>
        <source>Moved a factor before solving the addition</source>
        <translation>Facteur déplacé avant d&apos;avoir éliminé l&apos;addition</translation>
    </message>
    <message>
        <source>Moved a factor before solving the subtraction</source>
        <translation>Facteur déplacé avant d&apos;avoir éliminé la soustraction</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the addition</source>
        <translation>Dénominateur déplacé avant d&apos;avoir éliminé l&apos;addition</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the subtraction</source>
        <translation>Dénominateur déplacé avant d&apos;avoir éliminé la soustraction</translation>
    </message>
    <message>
        <source>Moved a summand out of a product</source>
        <translation>Terme sorti d&apos;un produit</translation>
    </message>
    <message>
        <source>Moved a summand out of a fraction</source>
        <translation>Terme sorti d&apos;une fraction</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a product</source>
        <translation>Terme soustrait sorti d&apos;un produit</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a fraction</source>
        <translation>Terme soustrait sorti d&apos;une fraction</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>aucun fichier n&apos;a été choisi</translation>
    </message>
    <message>
        <source>the history could not be read</source>
        <translation>l&apos;historique n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is a device, not a file; nothing was written</source>
        <translation>%1 est un périphérique, pas un fichier&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 is a pipe (FIFO), not a file; nothing was written</source>
        <translation>%1 est un tube (FIFO), pas un fichier&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file; nothing was written</source>
        <translation>%1 est un socket, pas un fichier&#xa0;; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the folder %1 is on a disk that can only be read</source>
        <translation>le dossier %1 se trouve sur un disque en lecture seule</translation>
    </message>
    <message>
        <source>the disk of %1 is full</source>
        <translation>le disque de %1 est plein</translation>
    </message>
    <message>
        <source>you are not allowed to write to %1</source>
        <translation>tu n&apos;as pas le droit d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share in per cent: a space (no-break) before the sign where the language writes one</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Divided the wrong way round</source>
        <translation>Division faite dans le mauvais sens</translation>
    </message>
    <message>
        <source>Divided only one part of the other side</source>
        <translation>Une seule partie de l&apos;autre membre divisée</translation>
    </message>
    <message>
        <source>Multiplied only one part of the other side</source>
        <translation>Une seule partie de l&apos;autre membre multipliée</translation>
    </message>
    <message>
        <source>Subtracted the wrong way round</source>
        <translation>Soustraction faite dans le mauvais sens</translation>
    </message>
    <message>
        <source>Halved instead of taking the square root</source>
        <translation>Division par 2 au lieu de la racine carrée</translation>
    </message>
    <message>
        <source>Doubled instead of squaring</source>
        <translation>Multiplication par 2 au lieu du carré</translation>
    </message>
    <message>
        <source>Took the square root of each part, not of the whole</source>
        <translation>Racine carrée de chaque partie au lieu du tout</translation>
    </message>
    <message>
        <source>Squared each part, not the whole</source>
        <translation>Carré de chaque partie au lieu du tout</translation>
    </message>
    <message>
        <source>Took the square root of only one part</source>
        <translation>Racine carrée d&apos;une seule partie</translation>
    </message>
    <message>
        <source>Squared only one part</source>
        <translation>Carré d&apos;une seule partie</translation>
    </message>
    <message>
        <source>Divided the divisor by the other side</source>
        <translation>Division du diviseur par l&apos;autre membre</translation>
    </message>
    <message>
        <source>Squared without brackets</source>
        <translation>Carré sans parenthèses</translation>
    </message>
</context>
<context>
    <name>PupilReader</name>
    <message>
        <source>The score file cannot be read: %1.</source>
        <translation>Le fichier de scores ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>The history cannot be read: %1.</source>
        <translation>L’historique ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>it changed during every reading</source>
        <translation>il a changé pendant chaque lecture</translation>
    </message>
</context>
<context>
    <name>ReadOnlyHistory</name>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>another program keeps it locked</source>
        <translation>un autre programme le garde verrouillé</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed</source>
        <translation>le pilote SQLite de Qt n’est pas installé</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the folder pelomar was started from cannot be opened</source>
        <translation>le dossier depuis lequel pelomar a été lancé ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>a link to something that does not exist</source>
        <translation>un lien vers un élément qui n’existe pas</translation>
    </message>
    <message>
        <source>a link to something that is not a file</source>
        <translation>un lien vers un élément qui n’est pas un fichier</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 n’est pas un fichier</translation>
    </message>
    <message>
        <source>another pelomar window is saving</source>
        <translation>une autre fenêtre de pelomar est en train d’enregistrer</translation>
    </message>
    <message>
        <source>its folder no longer exists</source>
        <comment>of the score file</comment>
        <translation>son dossier n’existe plus</translation>
    </message>
    <message>
        <source>its folder no longer exists</source>
        <comment>of the answer history</comment>
        <translation>son dossier n’existe plus</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the folder is read-only</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>the system refused to write it</source>
        <translation>le système a refusé de l’écrire</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>too large to be a score file</source>
        <translation>trop grand pour être un fichier de scores</translation>
    </message>
    <message>
        <source>it cannot be read (%1) and cannot be moved aside (%2)</source>
        <translation>il ne peut être ni lu (%1) ni mis de côté (%2)</translation>
    </message>
    <message>
        <source>Your scores cannot be saved: %1.</source>
        <translation>Tes scores ne peuvent pas être enregistrés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>it is not a score file</source>
        <translation>ce n’est pas un fichier de scores</translation>
    </message>
    <message>
        <source>score.json could not be read (%1): it is kept as %2, and a new one was started.</source>
        <translation>score.json n’a pas pu être lu (%1)&#xa0;: il est conservé sous le nom %2, et un nouveau a été commencé.</translation>
    </message>
    <message>
        <source>score.json was damaged: the original is kept as %1, and every counter in it was recovered.</source>
        <translation>score.json était endommagé&#xa0;: l’original est conservé sous le nom %1, et tous ses compteurs ont été récupérés.</translation>
    </message>
    <message>
        <source>score.json was damaged: the original is kept as %1, and these counters started at 0: %2.</source>
        <translation>score.json était endommagé&#xa0;: l’original est conservé sous le nom %1, et ces compteurs repartent de 0&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Your scores are saved, but other pelomar windows in this folder may overwrite them: %1 is not a file.</source>
        <translation>Tes scores sont enregistrés, mais d’autres fenêtres de pelomar dans ce dossier peuvent les écraser&#xa0;: %1 n’est pas un fichier.</translation>
    </message>
</context>
<context>
    <name>SendThread</name>
    <message>
        <source>The connection to the class server was lost.</source>
        <translation>La connexion au serveur de la classe a été perdue.</translation>
    </message>
    <message>
        <source>The class server refused the answers: %1</source>
        <translation>Le serveur de la classe a refusé les réponses&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ServerConfig</name>
    <message>
        <source>The class server&apos;s configuration %1 cannot be used: %2.</source>
        <translation>La configuration du serveur de classe %1 ne peut pas être utilisée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>elle ne peut pas être lue</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is not a configuration file</source>
        <translation>ce n’est pas un fichier de configuration</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; of the group [server] is missing</source>
        <translation>la clé «&#xa0;%1&#xa0;» du groupe [server] manque</translation>
    </message>
    <message>
        <source>the port is not a number from 1 to 65535</source>
        <translation>le port n’est pas un nombre de 1 à 65535</translation>
    </message>
    <message>
        <source>a server over the network needs an encrypted connection: sslmode must be require, verify-ca or verify-full</source>
        <translation>un serveur sur le réseau exige une connexion chiffrée&#xa0;: sslmode doit valoir require, verify-ca ou verify-full</translation>
    </message>
    <message>
        <source>sslmode must be require, verify-ca or verify-full</source>
        <translation>sslmode doit valoir require, verify-ca ou verify-full</translation>
    </message>
    <message>
        <source>the name of the certificate file may not contain &quot;;&quot;</source>
        <translation>le nom du fichier de certificat ne peut pas contenir «&#xa0;;&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>The password file %1 cannot be used: %2.</source>
        <translation>Le fichier de mot de passe %1 ne peut pas être utilisé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>other users may read it; make it readable by you only (chmod 600)</source>
        <translation>d’autres utilisateurs peuvent le lire&#xa0;; rends-le lisible par toi seul (chmod 600)</translation>
    </message>
    <message>
        <source>it is too large for a password file</source>
        <translation>il est trop grand pour un fichier de mot de passe</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>The class server %1 refused the password of %2.</source>
        <translation>Le serveur de classe %1 a refusé le mot de passe de %2.</translation>
    </message>
    <message>
        <source>The class server %1 offers no encrypted connection (TLS), which is required.</source>
        <translation>Le serveur de classe %1 n’offre pas de connexion chiffrée (TLS), qui est pourtant exigée.</translation>
    </message>
    <message>
        <source>The class server %1 was not trusted: its certificate was refused.</source>
        <translation>Le serveur de classe %1 n’a pas été jugé fiable&#xa0;: son certificat a été refusé.</translation>
    </message>
    <message>
        <source>The class server %1 has no database %2.</source>
        <translation>Le serveur de classe %1 n’a pas de base de données %2.</translation>
    </message>
    <message>
        <source>The class server %1 does not let %2 in from this computer.</source>
        <translation>Le serveur de classe %1 ne laisse pas entrer %2 depuis cet ordinateur.</translation>
    </message>
    <message>
        <source>The class server %1 cannot be reached.</source>
        <translation>Le serveur de classe %1 est injoignable.</translation>
    </message>
    <message>
        <source>The class server %1 reported a problem: %2</source>
        <translation>Le serveur de classe %1 signale un problème&#xa0;: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed (the package libqt5sql5-psql).</source>
        <translation>Le pilote PostgreSQL de Qt n’est pas installé (le paquet libqt5sql5-psql).</translation>
    </message>
</context>
<context>
    <name>SolveStrategy</name>
    <message>
        <source>Subtract %1 from both sides.</source>
        <translation>Soustrais %1 aux deux membres.</translation>
    </message>
    <message>
        <source>Add %1 to both sides.</source>
        <translation>Ajoute %1 aux deux membres.</translation>
    </message>
    <message>
        <source>Divide both sides by %1.</source>
        <translation>Divise les deux membres par %1.</translation>
    </message>
    <message>
        <source>Multiply both sides by %1.</source>
        <translation>Multiplie les deux membres par %1.</translation>
    </message>
    <message>
        <source>Take the square root of both sides.</source>
        <translation>Prends la racine carrée des deux membres.</translation>
    </message>
    <message>
        <source>Square both sides.</source>
        <translation>Élève les deux membres au carré.</translation>
    </message>
</context>
<context>
    <name>WrittenAnswer</name>
    <message>
        <source>For %1 the line before gives %2 = %3, yours gives %2 = %4.</source>
        <translation>Pour %1, la ligne précédente donne %2 = %3, la tienne donne %2 = %4.</translation>
    </message>
    <message>
        <source>For %1 the line before gives %2 = %3, and with %2 = %3 your line is not true.</source>
        <translation>Pour %1, la ligne précédente donne %2 = %3, et avec %2 = %3 ta ligne est fausse.</translation>
    </message>
    <message>
        <source>Correct! pelomar goes on from its own line, which says the same as yours.</source>
        <translation>Correct&#xa0;! pelomar continue avec sa propre ligne, qui dit la même chose que la tienne.</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Correct&#xa0;!</translation>
    </message>
    <message>
        <source>That is true, but it does not bring %1 closer to standing alone.</source>
        <translation>C&apos;est juste, mais cela ne t&apos;aide pas à isoler %1.</translation>
    </message>
    <message>
        <source>Wrong. The mistake: %1.</source>
        <translation>Faux. L&apos;erreur&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Wrong: %1 no longer appears in your line.</source>
        <translation>Faux&#xa0;: %1 n&apos;apparaît plus dans ta ligne.</translation>
    </message>
    <message>
        <source>Wrong: your line does not give the same value of %1.</source>
        <translation>Faux&#xa0;: ta ligne ne donne pas la même valeur de %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Answer %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>Marked correct</source>
        <translation>Marquée comme correcte</translation>
    </message>
    <message>
        <source>Marked wrong; choose it again for the explanation</source>
        <translation>Marquée comme fausse&#xa0;; choisis-la à nouveau pour voir l&apos;explication</translation>
    </message>
    <message>
        <source>pelomar</source>
        <translation>pelomar</translation>
    </message>
    <message>
        <source>What shall I do?</source>
        <translation>Que dois-je faire&#xa0;?</translation>
    </message>
    <message>
        <source>Explanation of the mistake</source>
        <translation>Explication de l&apos;erreur</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About pelomar</source>
        <translation>À propos de pelomar</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>This program uses Qt version </source>
        <translation>Ce programme utilise Qt version </translation>
    </message>
    <message>
        <source>Qt is a C++ toolkit for cross-platform application development.</source>
        <translation>Qt est une boîte à outils C++ pour le développement d&apos;applications multiplateformes.</translation>
    </message>
    <message>
        <source>Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.</source>
        <translation>Qt permet de couvrir tous les principaux systèmes d&apos;exploitation de bureau à partir d&apos;un code source unique. Il est également disponible pour Linux embarqué ainsi que pour d&apos;autres systèmes d&apos;exploitation embarqués et mobiles.</translation>
    </message>
    <message>
        <source>Qt is available under three different licensing options designed to accommodate the needs of our various users.</source>
        <translation>Qt est disponible sous trois licences différentes, conçues pour répondre aux besoins de nos différents utilisateurs.</translation>
    </message>
    <message>
        <source>Qt licensed under our commercial licence agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1.</source>
        <translation>Qt sous notre licence commerciale convient au développement de logiciels propriétaires/commerciaux lorsque tu ne souhaites partager aucun code source avec des tiers ou que tu ne peux pas respecter les termes de la GNU LGPL version 3 ou de la GNU LGPL version 2.1.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 3.</source>
        <translation>Qt sous licence GNU LGPL version 3 convient au développement d&apos;applications Qt, à condition que tu puisses respecter les termes et conditions de la GNU LGPL version 3.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.</source>
        <translation>Qt sous licence GNU LGPL version 2.1 convient au développement d&apos;applications Qt, à condition que tu puisses respecter les termes et conditions de la GNU LGPL version 2.1.</translation>
    </message>
    <message>
        <source>Please see &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.</source>
        <translation>Consulte &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; pour un aperçu des licences de Qt.</translation>
    </message>
    <message>
        <source>Copyright (C) The Qt Company Ltd and other contributors.</source>
        <translation>Copyright (C) The Qt Company Ltd et d&apos;autres contributeurs.</translation>
    </message>
    <message>
        <source>Qt and the Qt logo are trademarks of The Qt Company Ltd.</source>
        <translation>Qt et le logo Qt sont des marques de The Qt Company Ltd.</translation>
    </message>
    <message>
        <source>Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;https://www.qt.io/&quot;&gt;qt.io&lt;/a&gt; for more information.</source>
        <translation>Qt est un produit de The Qt Company Ltd développé en tant que projet open source. Consulte &lt;a href=&quot;https://www.qt.io/&quot;&gt;qt.io&lt;/a&gt; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>About the Font</source>
        <translation>À propos de la police</translation>
    </message>
    <message>
        <source>This program uses the font &apos;Caroni&apos;</source>
        <translation>Ce programme utilise la police «&#xa0;Caroni&#xa0;»</translation>
    </message>
    <message>
        <source>.</source>
        <comment>first occurence, possible placeholder</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>It is licensed under the SIL Open Font License, Version 1.1.</source>
        <translation>Elle est distribuée sous la licence SIL Open Font License, version 1.1.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>second occurence, possible placeholder</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Réinitialiser les scores</translation>
    </message>
    <message>
        <source>Do you really want to reset all scores? Your answer history and the Progress page stay as they are.</source>
        <translation>Veux-tu vraiment réinitialiser tous les scores&#xa0;? Ton historique de réponses et la page Progrès restent tels quels.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>new</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Steps tried:</source>
        <translation>Essais&#xa0;:</translation>
    </message>
    <message>
        <source>Steps correct:</source>
        <translation>Réussis&#xa0;:</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>pelomar is free software: you may share and change it under the GNU General Public License, version 3 or any later version.</source>
        <translation>pelomar est un logiciel libre&#xa0;: tu peux le redistribuer et le modifier selon les termes de la licence publique générale GNU (GNU General Public License), version 3 ou toute version ultérieure.</translation>
    </message>
    <message>
        <source>This program was written to help learners of mathematics and science practise the basics of solving equations.</source>
        <translation>Ce logiciel a été conçu pour aider les élèves, en mathématiques comme en sciences, à s&apos;exercer aux bases de la résolution d&apos;équations.</translation>
    </message>
    <message>
        <source>Caroni is made from Andika, a free font available from</source>
        <translation>Caroni est dérivée de la police libre Andika, disponible sur</translation>
    </message>
    <message>
        <source>Licence information can be found at</source>
        <translation>Les informations sur la licence se trouvent sur</translation>
    </message>
    <message>
        <source>or at</source>
        <translation>ou sur</translation>
    </message>
    <message>
        <source>For this program the font was renamed &apos;Caroni&apos; and given a centred dot as its multiplication sign; nothing else was changed.</source>
        <translation>Pour ce logiciel, la police a été renommée «&#xa0;Caroni&#xa0;» et a reçu un point centré comme signe de multiplication&#xa0;; rien d&apos;autre n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>%1 of %2 right at the first try</source>
        <translation>%1 sur %2 justes du premier coup</translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Pas encore d’étape</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>maîtrisé</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Expliquer</translation>
    </message>
    <message>
        <source>Explain: %1</source>
        <translation>Expliquer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Right at the first try, per day</source>
        <translation>Justes du premier coup, par jour</translation>
    </message>
    <message>
        <source>Nothing to show yet. Answer a few steps, and this page shows how you are getting on: day by day, for each operation, and the mistakes to look out for.</source>
        <translation>Rien à afficher pour l&apos;instant. Réponds à quelques étapes, et cette page te montrera où tu en es&#xa0;: jour après jour, pour chaque opération, avec les erreurs auxquelles faire attention.</translation>
    </message>
    <message>
        <source>Each operation, over its last 20 steps</source>
        <translation>Chaque opération, sur ses 20 dernières étapes</translation>
    </message>
    <message>
        <source>Most frequent mistakes in the last 30 days</source>
        <translation>Erreurs les plus fréquentes des 30 derniers jours</translation>
    </message>
    <message>
        <source>No mistakes in the last 30 days.</source>
        <translation>Aucune erreur ces 30 derniers jours.</translation>
    </message>
    <message>
        <source>Altogether</source>
        <translation>Au total</translation>
    </message>
    <message>
        <source>Answers given</source>
        <translation>Réponses données</translation>
    </message>
    <message>
        <source>Steps answered</source>
        <translation>Étapes traitées</translation>
    </message>
    <message>
        <source>Right at the first try</source>
        <translation>Justes du premier coup</translation>
    </message>
    <message>
        <source>Right after opening the hint</source>
        <translation>Justes après avoir ouvert l&apos;aide</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Practise weak spots</source>
        <translation>Travailler les points faibles</translation>
    </message>
    <message>
        <source>New tasks then work on the operations you have mastered least, and the wrong answers offered are more often the mistakes you made lately.</source>
        <translation>Les nouveaux exercices portent alors sur les opérations que tu maîtrises le moins, et les mauvaises réponses proposées reprennent plus souvent les erreurs que tu as faites récemment.</translation>
    </message>
    <message>
        <source>For your teacher</source>
        <translation>Pour ton professeur</translation>
    </message>
    <message>
        <source>Every answer, as a table that a spreadsheet opens (CSV).</source>
        <translation>Toutes les réponses, sous forme de tableau qu&apos;un tableur sait ouvrir (CSV).</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Export the history as a CSV file</source>
        <translation>Exporter l&apos;historique dans un fichier CSV</translation>
    </message>
    <message>
        <source>Export the history</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The history has been saved in %1.</source>
        <translation>L&apos;historique a été enregistré dans %1.</translation>
    </message>
    <message>
        <source>The history could not be saved: %1.</source>
        <translation>L&apos;historique n&apos;a pas pu être enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Replace the file?</source>
        <translation>Remplacer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Make the file?</source>
        <translation>Créer le fichier&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is a link. The export will replace the file it leads to: %2</source>
        <translation>%1 est un lien. L&apos;exportation remplacera le fichier vers lequel il mène&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is a link. The export will make the file it leads to: %2</source>
        <translation>%1 est un lien. L&apos;exportation créera le fichier vers lequel il mène&#xa0;: %2</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>The day under the chart, as Qt&apos;s date formats write it: 2 Dec</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>%1 already exists. The export will replace it.</source>
        <translation>%1 existe déjà. L&apos;exportation va le remplacer.</translation>
    </message>
    <message>
        <source>Write the steps</source>
        <translation>Écrire les étapes</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Steps written</source>
        <translation>Étapes écrites</translation>
    </message>
    <message>
        <source>Written steps right at the first try</source>
        <translation>Étapes écrites justes du premier coup</translation>
    </message>
    <message>
        <source>Chosen steps right at the first try</source>
        <translation>Étapes choisies justes du premier coup</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>racine carrée</translation>
    </message>
    <message>
        <source>squared</source>
        <translation>au carré</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>opening bracket</source>
        <translation>parenthèse ouvrante</translation>
    </message>
    <message>
        <source>closing bracket</source>
        <translation>parenthèse fermante</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égal</translation>
    </message>
    <message>
        <source>Type the next line, for example %1</source>
        <translation>Écris la ligne suivante, par exemple %1</translation>
    </message>
    <message>
        <source>The next line</source>
        <translation>La ligne suivante</translation>
    </message>
    <message>
        <source>Explain the mistake</source>
        <translation>Expliquer l&apos;erreur</translation>
    </message>
    <message>
        <source>sorted from the top down</source>
        <translation>trié par ordre décroissant</translation>
    </message>
    <message>
        <source>sorted from the bottom up</source>
        <translation>trié par ordre croissant</translation>
    </message>
    <message>
        <source>Sorts the table by this column</source>
        <translation>Trie le tableau selon cette colonne</translation>
    </message>
    <message>
        <source>No history yet: the counts of the score file only</source>
        <translation>Pas encore d’historique&#xa0;: seulement les chiffres du fichier de scores</translation>
    </message>
    <message>
        <source>No answers yet</source>
        <translation>Pas encore de réponses</translation>
    </message>
    <message>
        <source>Answers in the last 7 days</source>
        <translation>Réponses des 7 derniers jours</translation>
    </message>
    <message>
        <source>Answers in all</source>
        <translation>Réponses au total</translation>
    </message>
    <message>
        <source>Right at the first try in the last 7 days</source>
        <translation>Justes du premier coup ces 7 derniers jours</translation>
    </message>
    <message>
        <source>Most frequent mistake in the last 30 days</source>
        <translation>Erreur la plus fréquente des 30 derniers jours</translation>
    </message>
    <message>
        <source>Last active</source>
        <translation>Dernière activité</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>In all</source>
        <translation>Au total</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>Du premier coup</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Most frequent mistake (30 days)</source>
        <translation>Erreur la plus fréquente (30 jours)</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Class overview: %1</source>
        <translation>Vue de la classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Class overview</source>
        <translation>Vue de la classe</translation>
    </message>
    <message>
        <source>Open class folder…</source>
        <translation>Ouvrir le dossier de la classe…</translation>
    </message>
    <message>
        <source>Open a class folder</source>
        <translation>Ouvrir un dossier de classe</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Read the pupils&apos; folders again</source>
        <translation>Relire les dossiers des élèves</translation>
    </message>
    <message>
        <source>All pupils</source>
        <translation>Tous les élèves</translation>
    </message>
    <message>
        <source>Not active in the last 7 days</source>
        <translation>Inactifs ces 7 derniers jours</translation>
    </message>
    <message>
        <source>Below mastery in an operation</source>
        <translation>Une opération pas encore maîtrisée</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Export the table as a CSV file</source>
        <translation>Exporter le tableau en fichier CSV</translation>
    </message>
    <message>
        <source>Export all answers…</source>
        <translation>Exporter toutes les réponses…</translation>
    </message>
    <message>
        <source>Export every pupil&apos;s answers as one CSV file</source>
        <translation>Exporter les réponses de tous les élèves dans un seul fichier CSV</translation>
    </message>
    <message>
        <source>Pupils read: %1 of %2</source>
        <translation>Élèves lus&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Pupils: %1</source>
        <translation>Élèves&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pupils shown: %1 of %2</source>
        <translation>Élèves affichés&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Choose the class folder: the folder that holds one folder for each pupil, in which that pupil starts pelomar.</source>
        <translation>Choisir le dossier de la classe&#xa0;: le dossier qui contient un dossier par élève, dans lequel cet élève lance pelomar.</translation>
    </message>
    <message>
        <source>↑ ↓ choose a pupil, Return opens their progress, → reaches “Explain”.</source>
        <translation>↑ ↓ choisissent un élève, Entrée ouvre sa progression, → atteint «&#xa0;Expliquer&#xa0;».</translation>
    </message>
    <message>
        <source>Choose the class folder</source>
        <translation>Choisir le dossier de la classe</translation>
    </message>
    <message>
        <source>Export all answers</source>
        <translation>Exporter toutes les réponses</translation>
    </message>
    <message>
        <source>Export the class table</source>
        <translation>Exporter le tableau de la classe</translation>
    </message>
    <message>
        <source>The file could not be saved: %1.</source>
        <translation>Le fichier n’a pas pu être enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The answers have been saved in %1. Left out, as their history cannot be read: %2 of the pupils.</source>
        <translation>Les réponses ont été enregistrées dans %1. Laissés de côté, car leur historique ne peut pas être lu&#xa0;: %2 élèves.</translation>
    </message>
    <message>
        <source>The answers have been saved in %1.</source>
        <translation>Les réponses ont été enregistrées dans %1.</translation>
    </message>
    <message>
        <source>The table has been saved in %1.</source>
        <translation>Le tableau a été enregistré dans %1.</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progression de %1</translation>
    </message>
    <message>
        <source>More help</source>
        <translation>Plus d&apos;aide</translation>
    </message>
    <message>
        <source>Show the step</source>
        <translation>Montrer l&apos;étape</translation>
    </message>
    <message>
        <source>The next line:</source>
        <translation>La ligne suivante&#xa0;:</translation>
    </message>
    <message>
        <source>You chose:</source>
        <translation>Tu as choisi&#xa0;:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Correct&#xa0;:</translation>
    </message>
    <message>
        <source>Your step:</source>
        <translation>Ton étape&#xa0;:</translation>
    </message>
    <message>
        <source>For example:</source>
        <translation>Par exemple&#xa0;:</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>Faux&#xa0;:</translation>
    </message>
    <message>
        <source>Reading the class from the class server…</source>
        <translation>Lecture de la classe sur le serveur de classe…</translation>
    </message>
    <message>
        <source>From the class server, read again every few seconds.</source>
        <translation>Depuis le serveur de classe, relu toutes les quelques secondes.</translation>
    </message>
    <message>
        <source>Reading the answers of %1…</source>
        <translation>Lecture des réponses de %1…</translation>
    </message>
</context>
</TS>
