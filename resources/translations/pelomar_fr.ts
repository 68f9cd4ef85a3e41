<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>EquationInfo</name>
    <message>
        <source>&lt;p&gt;The above equation is to be solved for the variable </source>
        <translation>&lt;p&gt;Dans l&apos;équation ci-dessus, il faut isoler la variable </translation>
    </message>
    <message>
        <source>Choose the (only) correct answer for the given equation from the available buttons.&lt;/p&gt;</source>
        <translation>Choisissez parmi les boutons proposés la (seule) bonne réponse pour cette équation.&lt;/p&gt;</translation>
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
        <source>&lt;p&gt;All letters stand for positive numbers, so the squared term is positive as well. That is why the square root of its square gives back exactly this term.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Toutes les lettres désignent des nombres positifs, donc le terme élevé au carré est lui aussi positif. C&apos;est pourquoi la racine carrée de son carré redonne exactement ce terme.&lt;/p&gt;</translation>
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
        <source>it is damaged (%1) and cannot be moved aside (%2)</source>
        <translation>il est endommagé (%1) et ne peut pas être mis de côté (%2)</translation>
    </message>
    <message>
        <source>Your answer history cannot be saved: %1.</source>
        <translation>L’historique de tes réponses ne peut pas être enregistré&#xa0;: %1.</translation>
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
        <translation>Ajouter le terme au lieu de le soustraire</translation>
    </message>
    <message>
        <source>Multiplied by a factor instead of dividing by it</source>
        <translation>Multiplier par le facteur au lieu de diviser par celui-ci</translation>
    </message>
    <message>
        <source>Subtracted a term instead of adding it</source>
        <translation>Soustraire le terme au lieu de l&apos;ajouter</translation>
    </message>
    <message>
        <source>Divided by the divisor instead of multiplying by it</source>
        <translation>Diviser par le dénominateur au lieu de multiplier par celui-ci</translation>
    </message>
    <message>
        <source>Squared instead of taking the square root</source>
        <translation>Élever au carré au lieu de prendre la racine carrée</translation>
    </message>
    <message>
        <source>Took the square root instead of squaring</source>
        <translation>Prendre la racine carrée au lieu d&apos;élever au carré</translation>
    </message>
    <message>
        <source>Moved the minuend and lost the minus sign of the rest</source>
        <translation>Déplacer le premier terme et perdre le signe moins du reste</translation>
    </message>
    <message>
        <source>Moved the numerator and lost the fraction bar of the rest</source>
        <translation>Déplacer le numérateur et perdre la barre de fraction du reste</translation>
    </message>
    <message>
        <source>Undid an addition by dividing</source>
        <translation>Éliminer une addition par une division</translation>
    </message>
    <message>
        <source>Undid a multiplication by subtracting</source>
        <translation>Éliminer une multiplication par une soustraction</translation>
    </message>
    <message>
        <source>Undid a subtraction by multiplying</source>
        <translation>Éliminer une soustraction par une multiplication</translation>
    </message>
    <message>
        <source>Undid a division by adding</source>
        <translation>Éliminer une division par une addition</translation>
    </message>
    <message>
        <source>Moved a factor before solving the addition</source>
        <translation>Déplacer un facteur avant d&apos;avoir éliminé l&apos;addition</translation>
    </message>
    <message>
        <source>Moved a factor before solving the subtraction</source>
        <translation>Déplacer un facteur avant d&apos;avoir éliminé la soustraction</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the addition</source>
        <translation>Déplacer un dénominateur avant d&apos;avoir éliminé l&apos;addition</translation>
    </message>
    <message>
        <source>Moved a divisor before solving the subtraction</source>
        <translation>Déplacer un dénominateur avant d&apos;avoir éliminé la soustraction</translation>
    </message>
    <message>
        <source>Moved a summand out of a product</source>
        <translation>Sortir un terme d&apos;un produit</translation>
    </message>
    <message>
        <source>Moved a summand out of a fraction</source>
        <translation>Sortir un terme d&apos;une fraction</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a product</source>
        <translation>Sortir un terme soustrait d&apos;un produit</translation>
    </message>
    <message>
        <source>Moved a subtrahend out of a fraction</source>
        <translation>Sortir un terme soustrait d&apos;une fraction</translation>
    </message>
    <message>
        <source>no file was chosen</source>
        <translation>aucun fichier n&apos;a été choisi</translation>
    </message>
    <message>
        <source>the history could not be read</source>
        <translation>l&apos;historique n&apos;a pas pu être lu</translation>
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
        <source>not every counter could be read (each is a whole number from 0 to 2147483647, with nothing after them)</source>
        <translation>tous les compteurs n’ont pas pu être lus (chacun est un nombre entier de 0 à 2147483647, sans rien après)</translation>
    </message>
    <message>
        <source>not a score file</source>
        <translation>ce n’est pas un fichier de scores</translation>
    </message>
    <message>
        <source>it cannot be read (%1) and cannot be moved aside (%2)</source>
        <translation>il ne peut être ni lu (%1) ni mis de côté (%2)</translation>
    </message>
    <message>
        <source>Your scores cannot be saved: %1.</source>
        <translation>Tes scores ne peuvent pas être enregistrés&#xa0;: %1.</translation>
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
        <translation>Copyright (C) The Qt Company Ltd et d&apos;autres contributeurs.</translation>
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
        <source>Warning: do you really want to reset all scores?</source>
        <translation>Attention&#xa0;: voulez-vous vraiment réinitialiser tous les scores&#xa0;?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>new</source>
        <translation>Suite</translation>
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
        <translation>pelomar est un logiciel libre&#xa0;: vous pouvez le redistribuer et le modifier selon les termes de la licence publique générale GNU (GNU General Public License), version 3 ou toute version ultérieure.</translation>
    </message>
    <message>
        <source>This program was written to help learners of mathematics and science practice the basics of solving equations.</source>
        <translation>Ce logiciel a été conçu pour aider les élèves, en mathématiques comme en sciences, à s&apos;exercer aux bases de la résolution d&apos;équations.</translation>
    </message>
    <message>
        <source>Caroni is made from Andika, a free font available from</source>
        <translation>Caroni est dérivée de la police libre Andika, disponible sur</translation>
    </message>
    <message>
        <source>License information can be found at</source>
        <translation>Les informations sur la licence se trouvent sur</translation>
    </message>
    <message>
        <source>or at</source>
        <translation>ou sur</translation>
    </message>
    <message>
        <source>For this program the font was renamed &apos;Caroni&apos; and given a centered dot as its multiplication sign; nothing else was changed.</source>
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
</context>
</TS>
