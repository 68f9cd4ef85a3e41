<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>EquationInfo</name>
    <message>
        <source>&lt;p&gt;The above equation is to be solved for the variable </source>
        <translation>&lt;p&gt;L&apos;équation ci-dessus doit être résolue par rapport à la variable </translation>
    </message>
    <message>
        <source>Choose the (only) correct answer for the given equation from the available buttons.&lt;/p&gt;</source>
        <translation>Choisissez parmi les boutons proposés la (seule) bonne réponse pour l&apos;équation donnée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;That&apos;s wrong.&lt;/p&gt;</source>
        <translation>&lt;p&gt;C&apos;est faux.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving an &lt;b&gt;addition&lt;/b&gt;, the term without our variable %1 has been &lt;b&gt;added&lt;/b&gt; on the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre une &lt;b&gt;addition&lt;/b&gt;, le terme qui ne contient pas notre variable %1 a été &lt;b&gt;ajouté&lt;/b&gt; de l&apos;autre côté de l&apos;équation.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;An addition can be solved by &lt;b&gt;subtracting&lt;/b&gt; the term in question on both sides of the equals sign. As a result, the term falls away on the original side. Hence, it has to be subducted on the &apos;target&apos; side, not added up.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une addition se résout en &lt;b&gt;soustrayant&lt;/b&gt; le terme en question des deux côtés du signe égal. Ainsi, ce terme disparaît du côté d&apos;origine. Il faut donc le soustraire du côté «&#xa0;cible&#xa0;», et non l&apos;y ajouter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;multiplication&lt;/b&gt;, the term without our variable %1 has been &lt;b&gt;multiplied&lt;/b&gt; on the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre une &lt;b&gt;multiplication&lt;/b&gt;, l&apos;autre côté de l&apos;équation a été &lt;b&gt;multiplié&lt;/b&gt; par le facteur qui ne contient pas notre variable %1.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A multiplication can be solved by &lt;b&gt;dividing&lt;/b&gt; both sides of the equals sign by the term in question. As a result, the term falls away on the original side. Hence, the &apos;target&apos; side has to be divided by it, not multiplied.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une multiplication se résout en &lt;b&gt;divisant&lt;/b&gt; les deux côtés du signe égal par le facteur en question. Ainsi, ce facteur disparaît du côté d&apos;origine. Il faut donc diviser le côté «&#xa0;cible&#xa0;» par ce facteur, et non le multiplier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;subtraction&lt;/b&gt;, the relevant term (the subtrahend, the right part of the subtraction) has been &lt;b&gt;subducted&lt;/b&gt; on the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre une &lt;b&gt;soustraction&lt;/b&gt;, le terme concerné (celui que l&apos;on soustrait, la partie droite de la soustraction) a été &lt;b&gt;soustrait&lt;/b&gt; de l&apos;autre côté de l&apos;équation.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A subtraction can be solved by &lt;b&gt;adding&lt;/b&gt; the term in question to both sides of the equals sign. As a result, the term falls away on the original side. Hence, it has to be added to the &apos;target&apos; side, not subtracted from it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une soustraction se résout en &lt;b&gt;ajoutant&lt;/b&gt; le terme en question des deux côtés du signe égal. Ainsi, ce terme disparaît du côté d&apos;origine. Il faut donc l&apos;ajouter au côté «&#xa0;cible&#xa0;», et non l&apos;en soustraire.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;division&lt;/b&gt;, the opposite side of the equation has been &lt;b&gt;divided&lt;/b&gt; by the relevant term (the divisor).&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre une &lt;b&gt;division&lt;/b&gt;, l&apos;autre côté de l&apos;équation a été &lt;b&gt;divisé&lt;/b&gt; par le terme concerné (le diviseur).&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A division can be solved by &lt;b&gt;multiplying&lt;/b&gt; both sides of the equals sign with the divisor (which is the lower part of a fraction). As a result, the term falls away on the original side. Hence, it has to be multiplied to the &apos;target&apos; side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une division se résout en &lt;b&gt;multipliant&lt;/b&gt; les deux côtés du signe égal par le diviseur (le dénominateur de la fraction). Ainsi, ce terme disparaît du côté d&apos;origine. Il faut donc multiplier le côté «&#xa0;cible&#xa0;» par ce terme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square&lt;/b&gt;, the other side of the equation has been &lt;b&gt;squared&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre un &lt;b&gt;carré&lt;/b&gt;, l&apos;autre côté de l&apos;équation a été &lt;b&gt;élevé au carré&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square can be solved by taking the &lt;b&gt;square root&lt;/b&gt; on both sides of the equals sign. As a result, the square falls away on the original side, the &apos;target&apos; will be in a square root.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un carré se résout en prenant la &lt;b&gt;racine carrée&lt;/b&gt; des deux côtés du signe égal. Ainsi, le carré disparaît du côté d&apos;origine et le côté «&#xa0;cible&#xa0;» se retrouve sous une racine carrée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;When solving a &lt;b&gt;square root&lt;/b&gt;, we have taken the square root of the equation&apos;s opposite side.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre une &lt;b&gt;racine carrée&lt;/b&gt;, nous avons pris la racine carrée de l&apos;autre côté de l&apos;équation.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A square root can be solved by taking the &lt;b&gt;square&lt;/b&gt; on both sides of the equals sign. As a result, the square root falls away on the original side, the &apos;target&apos; will be squared.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une racine carrée se résout en élevant les deux côtés du signe égal &lt;b&gt;au carré&lt;/b&gt;. Ainsi, la racine carrée disparaît du côté d&apos;origine et le côté «&#xa0;cible&#xa0;» est élevé au carré.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the minuend (left part of a subtraction) to the opposite side of the equation. Our variable %1 is in the subtrahend, that&apos; ok. But we&apos;ve just ignored the fact, that the remaining term was subtracted, not added - so the remaining subtrahend is lacking the &apos;-&apos;.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;soustraction&lt;/b&gt;, nous avons déplacé le premier terme (la partie gauche de la soustraction) de l&apos;autre côté de l&apos;équation. Notre variable %1 se trouve dans le second terme, celui que l&apos;on soustrait&#xa0;: c&apos;est correct. Mais nous avons oublié que le terme restant était soustrait et non ajouté&#xa0;: il manque donc le signe «&#xa0;-&#xa0;» devant le terme restant.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the subtrahend to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éviter ce genre d&apos;erreur, il vaut mieux faire passer de l&apos;autre côté le second terme, celui que l&apos;on soustrait.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the numerator (upper part of a fraction) to the opposite side of the equation. Our variable %1 is in the divisor (lower part), so that seems to make sense. But we&apos;ve just ignored the fact, that the remaining term is still a divisor, the numerator now being &apos;1&apos;. The remaining term still has to be written beneath a fraction line.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;division&lt;/b&gt;, nous avons déplacé le numérateur (la partie supérieure de la fraction) de l&apos;autre côté de l&apos;équation. Notre variable %1 se trouve dans le dénominateur (la partie inférieure), cela semble donc logique. Mais nous avons oublié que le terme restant est toujours un dénominateur, le numérateur valant désormais «&#xa0;1&#xa0;». Le terme restant doit donc toujours être écrit sous une barre de fraction.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In order to avoid mistakes like this one, you should prefer moving the divisor to the other side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour éviter ce genre d&apos;erreur, il vaut mieux faire passer le dénominateur de l&apos;autre côté.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt;, we have moved the summand, that did not contain our variable %1 to the opposite side of the equation. But instead of subtracting it there, it appears as a divisor.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;addition&lt;/b&gt;, nous avons fait passer le terme qui ne contient pas notre variable %1 de l&apos;autre côté de l&apos;équation. Mais au lieu d&apos;y être soustrait, il y apparaît comme diviseur.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operator for addition is subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;opération inverse de l&apos;addition est la soustraction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt;, we have moved the factor, that did not contain our variable %1 to the opposite side of the equation. But instead of dividing that side by it, we have subtracted it.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;multiplication&lt;/b&gt;, nous avons fait passer le facteur qui ne contient pas notre variable %1 de l&apos;autre côté de l&apos;équation. Mais au lieu de diviser ce côté par ce facteur, nous l&apos;avons soustrait.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operator for multiplication is division.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;opération inverse de la multiplication est la division.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt;, we have moved the minuend (left part of a subtraction) to the opposite side of the equation. But instead of adding it there, we&apos;ve multiplied that side by it.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;soustraction&lt;/b&gt;, nous avons fait passer le premier terme (la partie gauche de la soustraction) de l&apos;autre côté de l&apos;équation. Mais au lieu de l&apos;y ajouter, nous avons multiplié ce côté par ce terme.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operator for subtraction is addition.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;opération inverse de la soustraction est l&apos;addition.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt;, we have moved the divisor (lower part of a fraction) to the opposite side of the equation. But instead of multiplying by it, we&apos;ve added it there.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;division&lt;/b&gt;, nous avons fait passer le dénominateur (la partie inférieure de la fraction) de l&apos;autre côté de l&apos;équation. Mais au lieu de multiplier par ce terme, nous l&apos;y avons ajouté.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The inverse operator for division is multiplication.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;opération inverse de la division est la multiplication.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a multiplication, we have moved one factor of the latter to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;addition&lt;/b&gt; qui contient une multiplication, nous avons fait passer un facteur de cette multiplication de l&apos;autre côté de l&apos;équation.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the product has stronger links and has to be seen as one summand in the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord résoudre l&apos;addition, car le produit est plus fortement lié et doit être considéré comme un seul terme de la somme («&#xa0;extérieure&#xa0;»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a multiplication, we have moved one factor of the latter to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;soustraction&lt;/b&gt; qui contient une multiplication, nous avons fait passer un facteur de cette multiplication de l&apos;autre côté de l&apos;équation.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the product has stronger links and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord résoudre la soustraction, car le produit est plus fortement lié et doit être considéré comme un seul terme de la soustraction («&#xa0;extérieure&#xa0;»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;addition&lt;/b&gt; that contains a division, we have moved the divisor (lower part of a fraction) to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;addition&lt;/b&gt; qui contient une division, nous avons fait passer le dénominateur (la partie inférieure de la fraction) de l&apos;autre côté de l&apos;équation.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the addition first, because the division has stronger links and has to be seen as one summand in the (&apos;outer&apos;) sum.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord résoudre l&apos;addition, car la division est plus fortement liée et doit être considérée comme un seul terme de la somme («&#xa0;extérieure&#xa0;»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;subtraction&lt;/b&gt; that contains a division, we have moved the divisor (lower part of a fraction) to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;soustraction&lt;/b&gt; qui contient une division, nous avons fait passer le dénominateur (la partie inférieure de la fraction) de l&apos;autre côté de l&apos;équation.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the subtraction first, because the division has stronger links and has to be seen as one part of the (&apos;outer&apos;) subtraction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord résoudre la soustraction, car la division est plus fortement liée et doit être considérée comme un seul terme de la soustraction («&#xa0;extérieure&#xa0;»).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains an addition, we have moved a part of the addition to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;multiplication&lt;/b&gt; qui contient une addition, nous avons fait passer une partie de l&apos;addition de l&apos;autre côté de l&apos;équation.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the addition as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord résoudre la multiplication, car elle contient l&apos;addition comme l&apos;un de ses facteurs (entre parenthèses).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains an addition, we have moved a part of the addition to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;division&lt;/b&gt; qui contient une addition, nous avons fait passer une partie de l&apos;addition de l&apos;autre côté de l&apos;équation.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the addition as just one part (above or beneath the fraction line).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord résoudre la division, car elle ne contient l&apos;addition que comme l&apos;une de ses parties (au-dessus ou au-dessous de la barre de fraction).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;multiplication&lt;/b&gt; that contains a subtraction, we have moved the subtrahend (right part of the subtraction) to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;multiplication&lt;/b&gt; qui contient une soustraction, nous avons fait passer le second terme (la partie droite de la soustraction) de l&apos;autre côté de l&apos;équation.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the multiplication first, because it contains the subtraction as one factor (in brackets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord résoudre la multiplication, car elle contient la soustraction comme l&apos;un de ses facteurs (entre parenthèses).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;To solve this &lt;b&gt;division&lt;/b&gt; that contains a subtraction, we have moved the subtrahend (right part of the subtraction) to the opposite side of the equation.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pour résoudre cette &lt;b&gt;division&lt;/b&gt; qui contient une soustraction, nous avons fait passer le second terme (la partie droite de la soustraction) de l&apos;autre côté de l&apos;équation.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;We have to solve the division first, because it contains the subtraction as just one part (above or beneath the fraction line).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il faut d&apos;abord résoudre la division, car elle ne contient la soustraction que comme l&apos;une de ses parties (au-dessus ou au-dessous de la barre de fraction).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operator to move a term onto the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;En règle générale, pour faire passer un terme de l&apos;autre côté, il faut appliquer l&apos;opération inverse.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operator to move a term to the other side.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;En règle générale, pour déplacer un terme de l&apos;autre côté, il faut appliquer l&apos;opération inverse.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the inverse operator to move a term to the other side - but we must not forget, that the remaining part would eventually keep a minus - it&apos;s safer to do the above.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;En règle générale, pour déplacer un terme de l&apos;autre côté, il faut appliquer l&apos;opération inverse – sans oublier que la partie restante peut garder un signe moins. Il est plus sûr de procéder comme indiqué ci-dessus.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we want to get our variable out of a divisor whenever we can.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;En règle générale, on cherche à sortir notre variable du dénominateur chaque fois que c&apos;est possible.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to apply the (correct!) inverse operator to move a term to the other side. &lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;En règle générale, pour déplacer un terme de l&apos;autre côté, il faut appliquer la (bonne&#xa0;!) opération inverse. &lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, multiplication and division operators have precedence over the addition and subtraction operators (&apos;point before line&apos;).&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;En règle générale, la multiplication et la division sont prioritaires sur l&apos;addition et la soustraction (priorité des opérations).&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;u&gt;As a rule, we have to obey the sequence of operations and solve the outermost one first.&lt;/u&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;u&gt;En règle générale, il faut respecter l&apos;ordre des opérations et résoudre d&apos;abord l&apos;opération la plus extérieure.&lt;/u&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No current solve strategy could be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune stratégie de résolution n&apos;a été trouvée pour l&apos;étape actuelle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; we look for is part of an addition here. We want to move the part without our variable onto the other side of the equation mark.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La variable cherchée &lt;font color=&quot;red&quot;&gt;&lt;b&gt; %1 &lt;/b&gt;&lt;/font&gt; fait ici partie d&apos;une addition. Nous voulons faire passer la partie sans notre variable de l&apos;autre côté du signe égal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we look for is part of a subtraction here. We want to move the subtrahend (right part of the subtraction) onto the other side of the equation mark - no matter if it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La variable cherchée &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; fait ici partie d&apos;une soustraction. Nous voulons faire passer le second terme (la partie droite de la soustraction) de l&apos;autre côté du signe égal, qu&apos;il contienne la variable ou non.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we look for is part of a multiplication here. We want to move the part without our variable onto the other side of the equation mark.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La variable cherchée &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; fait ici partie d&apos;une multiplication. Nous voulons faire passer la partie sans notre variable de l&apos;autre côté du signe égal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we look for is part of a division here. We want to move the divisor (lower part of a fraction) onto the other side of the equation mark - no matter if it contains the variable or not.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La variable cherchée &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; fait ici partie d&apos;une division. Nous voulons faire passer le dénominateur (la partie inférieure de la fraction) de l&apos;autre côté du signe égal, qu&apos;il contienne la variable ou non.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we look for (or at least the term where it&apos;s in) is squared. We want to take the square root on both sides of the equation. That eliminates the square on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La variable cherchée &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (ou du moins le terme qui la contient) est élevée au carré. Nous voulons prendre la racine carrée des deux côtés de l&apos;équation. Cela élimine le carré du côté de la variable.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The variable &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; we look for (or at least the term where it&apos;s in) is inside a square root. We want to square both sides of the equation. That eliminates the square root on the variable&apos;s side.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La variable cherchée &lt;font color=&quot;red&quot;&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/font&gt; (ou du moins le terme qui la contient) se trouve sous une racine carrée. Nous voulons élever les deux côtés de l&apos;équation au carré. Cela élimine la racine carrée du côté de la variable.&lt;/p&gt;</translation>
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
        <translation>Marquée comme fausse&#xa0;; choisissez-la à nouveau pour voir l&apos;explication</translation>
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
        <source>This software has been programmed to help science or math learners with practicing the basics of equation solving.</source>
        <translation>Ce logiciel a été conçu pour aider les élèves en mathématiques et en sciences à s&apos;exercer aux bases de la résolution d&apos;équations.</translation>
    </message>
    <message>
        <source>Please feel free to send feedback to </source>
        <translation>N&apos;hésitez pas à envoyer vos remarques à </translation>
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
        <source>Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of the GNU LGPL version 3 or GNU LGPL version 2.1.</source>
        <translation>Qt sous notre licence commerciale convient au développement de logiciels propriétaires/commerciaux lorsque vous ne souhaitez partager aucun code source avec des tiers ou que vous ne pouvez pas respecter les termes de la GNU LGPL version 3 ou de la GNU LGPL version 2.1.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 3 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 3.</source>
        <translation>Qt sous licence GNU LGPL version 3 convient au développement d&apos;applications Qt, à condition que vous puissiez respecter les termes et conditions de la GNU LGPL version 3.</translation>
    </message>
    <message>
        <source>Qt licensed under the GNU LGPL version 2.1 is appropriate for the development of Qt applications provided you can comply with the terms and conditions of the GNU LGPL version 2.1.</source>
        <translation>Qt sous licence GNU LGPL version 2.1 convient au développement d&apos;applications Qt, à condition que vous puissiez respecter les termes et conditions de la GNU LGPL version 2.1.</translation>
    </message>
    <message>
        <source>Please see &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; for an overview of Qt licensing.</source>
        <translation>Consultez &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt; pour un aperçu des licences de Qt.</translation>
    </message>
    <message>
        <source>Copyright (C) The Qt Company Ltd and other contributors.</source>
        <translation>Copyright (C) The Qt Company Ltd et autres contributeurs.</translation>
    </message>
    <message>
        <source>Qt and the Qt logo are trademarks of The Qt Company Ltd.</source>
        <translation>Qt et le logo Qt sont des marques de The Qt Company Ltd.</translation>
    </message>
    <message>
        <source>Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href=&quot;https://www.qt.io/&quot;&gt;qt.io&lt;/a&gt; for more information.</source>
        <translation>Qt est un produit de The Qt Company Ltd développé en tant que projet open source. Consultez &lt;a href=&quot;https://www.qt.io/&quot;&gt;qt.io&lt;/a&gt; pour plus d&apos;informations.</translation>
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
        <source>Caroni is an OpenFont, found at and downloaded from</source>
        <translation>Caroni est une police libre (OpenFont), trouvée et téléchargée sur</translation>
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
        <source>Licence information can be found at</source>
        <translation>Les informations sur la licence se trouvent sur</translation>
    </message>
    <message>
        <source>or from</source>
        <translation>ou sur</translation>
    </message>
    <message>
        <source>.</source>
        <comment>second occurence, possible placeholder</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>I have modified it a slight little bit by altering the &apos;f&apos; to look better in equations.</source>
        <translation>Je l&apos;ai très légèrement modifiée en retouchant le «&#xa0;f&#xa0;» pour qu&apos;il rende mieux dans les équations.</translation>
    </message>
    <message>
        <source>Reset scores</source>
        <translation>Réinitialiser les scores</translation>
    </message>
    <message>
        <source>Warning: do you really want to reset all scores?</source>
        <translation>Attention&#xa0;: voulez-vous vraiment réinitialiser tous les scores&#xa0;?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>new</source>
        <translation>autre</translation>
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
</context>
</TS>
