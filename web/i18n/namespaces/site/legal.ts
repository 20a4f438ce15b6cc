// Texts of the privacy policy and the terms of service; "{email}" is a mail address the page supplies,
// "<term>" an emphasised term and "<link>" the account page.
import { defineNamespace } from "../../defineNamespace";

export const legal = defineNamespace(
  {
    back: "Back",
    privacy: {
      metaTitle: "Privacy Policy — Quvo",
      description: "What Quvo collects, how it is used and stored, who helps run Quvo, and the rights you have over your information.",
      title: "Privacy Policy",
      updated: "Last updated: December 1, 2026",
      collect: {
        title: "What we collect",
        intro: "We collect only what Quvo needs to work:",
        items: [
          "Your phone number or email address, to sign you in.",
          "What you say and type to Quvo, and its replies.",
          "The memories Quvo keeps from your conversations.",
          "Documents and meeting notes you create.",
          "Usage events, such as which pages you open, unless you switch them off on your account page.",
        ],
      },
      use: {
        title: "How we use it",
        intro: "We use your information to:",
        items: [
          "Answer you and carry out what you ask.",
          "Remember context across conversations and devices.",
          "Keep your account secure.",
          "Find and fix problems and improve Quvo.",
        ],
        closing: "We do not sell your personal information.",
      },
      storage: {
        title: "Where it is stored",
        p1: "Quvo keeps your memory on your device: in the desktop app's own database, or in your browser's storage on the web. The texts it stores are encrypted with a key tied to your account.",
        p2: "When you are signed in, your conversations, memories and documents are synced to our servers over encrypted connections, so that they are the same on every device.",
        p3: "You can see and remove what is synced at any time from <link>your account</link>.",
      },
      subprocessors: {
        title: "Service providers",
        intro: "We share data only with the providers that help run Quvo, and only what each of them needs:",
        items: [
          "AI model providers (Anthropic, Google, OpenAI, xAI, DeepSeek, Moonshot, Meta, Alibaba, Mistral) — write the replies to what you ask",
          "Google Cloud Speech-to-Text — turns meeting audio into text",
          "Speech services — read replies aloud",
          "Services you connect, such as Gmail or Slack — only once you connect them, and only for what you ask",
        ],
      },
      rights: {
        title: "Your rights",
        intro: "You are in control of your information:",
        access: "<term>Access</term>: download a copy of everything we hold about you from <link>your account</link>.",
        rectification: "<term>Rectification</term>: correct your phone number, email address and profile on <link>your account</link>.",
        erasure: "<term>Erasure</term>: delete your account and its data from <link>your account</link>.",
        portability: "<term>Portability</term>: the export from <link>your account</link> is a file you can take elsewhere.",
        closing: "To use any of these rights by email, write to {email}.",
      },
      children: {
        title: "Children",
        text: "Quvo is not meant for children under 13, and we do not knowingly collect their information. If you believe a child has given us information, write to {email} and we will delete it.",
      },
      retention: {
        title: "How long we keep it",
        text: "We keep your information while your account is open. When you delete your account, we delete its data from our servers within 30 days, unless the law requires us to keep it longer.",
      },
      california: {
        title: "Your California privacy rights",
        intro: "If you live in California, the California Consumer Privacy Act gives you these rights:",
        know: "<term>Right to know</term> what personal information we collect, use and share.",
        delete: "<term>Right to delete</term> the personal information we hold about you.",
        correct: "<term>Right to correct</term> personal information that is wrong.",
        optOut: "<term>Right to opt out</term> of the sale or sharing of your personal information. We do not sell it.",
        nonDiscrimination: "<term>Right to non-discrimination</term>: using these rights never changes the service you get.",
      },
      contact: {
        title: "Contact",
        text: "Questions about this policy or your data? Write to {email}.",
      },
    },
    terms: {
      metaTitle: "Terms of Service — Quvo",
      description: "The terms for using Quvo: your account, your content, acceptable use and what to expect from AI answers.",
      title: "Terms of Service",
      updated: "Last updated: December 1, 2026",
      s1: {
        title: "1. Using Quvo",
        text: "By using Quvo you agree to these terms. You must be at least 13 years old, and you are responsible for your account and for what happens under it.",
      },
      s2: {
        title: "2. Your content",
        text: "What you say, type and upload stays yours. You allow us to process it only to run Quvo for you.",
      },
      s3: {
        title: "3. Acceptable use",
        text: "Do not use Quvo to break the law, to harm or harass others, to send spam, or to get into accounts or systems that are not yours.",
      },
      s4: {
        title: "4. AI answers",
        text: "Quvo's answers come from AI models and can be wrong. Check anything important, and do not rely on Quvo alone for medical, legal or financial decisions.",
      },
      s5: {
        title: "5. Availability and changes",
        text: "We work to keep Quvo available but cannot promise that it will never be interrupted. We may change Quvo and these terms; when a change matters, we will tell you in the app.",
      },
      s6: {
        title: "6. Ending",
        text: "You can stop using Quvo and delete your account at any time. We may suspend an account that breaks these terms.",
      },
      s7: {
        title: "7. Contact",
        text: "Questions about these terms? Write to {email}.",
      },
    },
  },
  {
    ar: {
      back: "رجوع",
      privacy: {
        metaTitle: "سياسة الخصوصية — Quvo",
        description: "ما يجمعه Quvo، وكيف يُستخدم ويُخزَّن، ومن يساعد في تشغيل Quvo، وحقوقك في معلوماتك.",
        title: "سياسة الخصوصية",
        updated: "آخر تحديث: 1 ديسمبر 2026",
        collect: {
          title: "ما نجمعه",
          intro: "لا نجمع إلا ما يحتاجه Quvo ليعمل:",
          items: [
            "رقم هاتفك أو بريدك الإلكتروني، لتسجيل دخولك.",
            "ما تقوله لـ Quvo وتكتبه له، وردوده.",
            "الذكريات التي يحتفظ بها Quvo من محادثاتك.",
            "المستندات وملاحظات الاجتماعات التي تنشئها.",
            "أحداث الاستخدام، مثل الصفحات التي تفتحها، ما لم توقفها من صفحة حسابك.",
          ],
        },
        use: {
          title: "كيف نستخدمها",
          intro: "نستخدم معلوماتك من أجل:",
          items: [
            "الإجابة عنك وتنفيذ ما تطلبه.",
            "تذكّر السياق عبر المحادثات والأجهزة.",
            "الحفاظ على أمان حسابك.",
            "اكتشاف المشكلات وإصلاحها وتحسين Quvo.",
          ],
          closing: "نحن لا نبيع معلوماتك الشخصية.",
        },
        storage: {
          title: "أين تُخزَّن",
          p1: "يحتفظ Quvo بذاكرتك على جهازك: في قاعدة بيانات تطبيق سطح المكتب، أو في مساحة تخزين متصفحك على الويب. والنصوص التي يخزنها مشفّرة بمفتاح مرتبط بحسابك.",
          p2: "عندما تكون مسجّل الدخول، تُزامَن محادثاتك وذكرياتك ومستنداتك مع خوادمنا عبر اتصالات مشفّرة، لتكون نفسها على كل أجهزتك.",
          p3: "يمكنك رؤية ما تمت مزامنته وإزالته في أي وقت من <link>حسابك</link>.",
        },
        subprocessors: {
          title: "مزوّدو الخدمات",
          intro: "لا نشارك البيانات إلا مع المزوّدين الذين يساعدون في تشغيل Quvo، ولا نشارك إلا ما يحتاجه كل منهم:",
          items: [
            "مزوّدو نماذج الذكاء الاصطناعي (Anthropic وGoogle وOpenAI وxAI وDeepSeek وMoonshot وMeta وAlibaba وMistral) — يكتبون الردود على ما تسأل عنه",
            "Google Cloud Speech-to-Text — يحوّل صوت الاجتماعات إلى نص",
            "خدمات الكلام — تقرأ الردود بصوت مسموع",
            "الخدمات التي تربطها، مثل Gmail أو Slack — فقط بعد أن تربطها، وفقط لما تطلبه",
          ],
        },
        rights: {
          title: "حقوقك",
          intro: "أنت المتحكم في معلوماتك:",
          access: "<term>الوصول</term>: نزّل نسخة من كل ما نحتفظ به عنك من <link>حسابك</link>.",
          rectification: "<term>التصحيح</term>: صحّح رقم هاتفك وبريدك الإلكتروني وملفك الشخصي في <link>حسابك</link>.",
          erasure: "<term>المحو</term>: احذف حسابك وبياناته من <link>حسابك</link>.",
          portability: "<term>قابلية النقل</term>: التصدير من <link>حسابك</link> ملف يمكنك نقله إلى مكان آخر.",
          closing: "لممارسة أي من هذه الحقوق عبر البريد الإلكتروني، اكتب إلى {email}.",
        },
        children: {
          title: "الأطفال",
          text: "Quvo غير مخصص للأطفال دون 13 عامًا، ولا نجمع معلوماتهم عن قصد. إذا كنت تعتقد أن طفلًا قدّم لنا معلومات، فاكتب إلى {email} وسنحذفها.",
        },
        retention: {
          title: "مدة الاحتفاظ",
          text: "نحتفظ بمعلوماتك ما دام حسابك مفتوحًا. عند حذف حسابك، نحذف بياناته من خوادمنا خلال 30 يومًا، ما لم يُلزمنا القانون بالاحتفاظ بها مدة أطول.",
        },
        california: {
          title: "حقوق الخصوصية لسكان كاليفورنيا",
          intro: "إذا كنت تعيش في كاليفورنيا، فإن قانون خصوصية المستهلك في كاليفورنيا يمنحك هذه الحقوق:",
          know: "<term>الحق في المعرفة</term> بالمعلومات الشخصية التي نجمعها ونستخدمها ونشاركها.",
          delete: "<term>الحق في الحذف</term> للمعلومات الشخصية التي نحتفظ بها عنك.",
          correct: "<term>الحق في التصحيح</term> للمعلومات الشخصية غير الصحيحة.",
          optOut: "<term>الحق في الرفض</term> لبيع معلوماتك الشخصية أو مشاركتها. نحن لا نبيعها.",
          nonDiscrimination: "<term>الحق في عدم التمييز</term>: ممارسة هذه الحقوق لا تغيّر أبدًا الخدمة التي تحصل عليها.",
        },
        contact: {
          title: "تواصل معنا",
          text: "لديك أسئلة عن هذه السياسة أو عن بياناتك؟ اكتب إلى {email}.",
        },
      },
      terms: {
        metaTitle: "شروط الخدمة — Quvo",
        description: "شروط استخدام Quvo: حسابك، ومحتواك، والاستخدام المقبول، وما تتوقعه من إجابات الذكاء الاصطناعي.",
        title: "شروط الخدمة",
        updated: "آخر تحديث: 1 ديسمبر 2026",
        s1: {
          title: "1. استخدام Quvo",
          text: "باستخدامك Quvo فإنك توافق على هذه الشروط. يجب ألا يقل عمرك عن 13 عامًا، وأنت مسؤول عن حسابك وعمّا يحدث فيه.",
        },
        s2: {
          title: "2. محتواك",
          text: "ما تقوله وتكتبه وترفعه يبقى ملكك. وأنت تسمح لنا بمعالجته فقط لتشغيل Quvo من أجلك.",
        },
        s3: {
          title: "3. الاستخدام المقبول",
          text: "لا تستخدم Quvo لمخالفة القانون، أو لإيذاء الآخرين أو مضايقتهم، أو لإرسال رسائل مزعجة، أو للدخول إلى حسابات أو أنظمة ليست لك.",
        },
        s4: {
          title: "4. إجابات الذكاء الاصطناعي",
          text: "تأتي إجابات Quvo من نماذج ذكاء اصطناعي وقد تكون خاطئة. تحقّق من أي أمر مهم، ولا تعتمد على Quvo وحده في القرارات الطبية أو القانونية أو المالية.",
        },
        s5: {
          title: "5. التوفر والتغييرات",
          text: "نعمل على إبقاء Quvo متاحًا، لكن لا يمكننا أن نعد بألا يتوقف أبدًا. قد نغيّر Quvo وهذه الشروط؛ وإذا كان التغيير مهمًا فسنخبرك به داخل التطبيق.",
        },
        s6: {
          title: "6. الإنهاء",
          text: "يمكنك التوقف عن استخدام Quvo وحذف حسابك في أي وقت. وقد نعلّق حسابًا يخالف هذه الشروط.",
        },
        s7: {
          title: "7. تواصل معنا",
          text: "لديك أسئلة عن هذه الشروط؟ اكتب إلى {email}.",
        },
      },
    },
    de: {
      back: "Zurück",
      privacy: {
        metaTitle: "Datenschutzerklärung — Quvo",
        description: "Was Quvo erhebt, wie es genutzt und gespeichert wird, wer beim Betrieb hilft und welche Rechte du an deinen Daten hast.",
        title: "Datenschutzerklärung",
        updated: "Zuletzt aktualisiert: 1. Dezember 2026",
        collect: {
          title: "Was wir erheben",
          intro: "Wir erheben nur, was Quvo zum Funktionieren braucht:",
          items: [
            "Deine Telefonnummer oder E-Mail-Adresse, um dich anzumelden.",
            "Was du Quvo sagst und schreibst, und seine Antworten.",
            "Die Erinnerungen, die Quvo aus deinen Gesprächen behält.",
            "Dokumente und Meeting-Notizen, die du erstellst.",
            "Nutzungsereignisse, etwa welche Seiten du öffnest, sofern du sie auf deiner Kontoseite nicht abschaltest.",
          ],
        },
        use: {
          title: "Wie wir sie nutzen",
          intro: "Wir nutzen deine Daten, um:",
          items: [
            "dir zu antworten und zu erledigen, worum du bittest.",
            "den Zusammenhang über Gespräche und Geräte hinweg zu behalten.",
            "dein Konto zu schützen.",
            "Fehler zu finden und zu beheben und Quvo zu verbessern.",
          ],
          closing: "Wir verkaufen deine personenbezogenen Daten nicht.",
        },
        storage: {
          title: "Wo sie gespeichert werden",
          p1: "Quvo speichert dein Gedächtnis auf deinem Gerät: in der Datenbank der Desktop-App oder im Speicher deines Browsers im Web. Die gespeicherten Texte sind mit einem Schlüssel verschlüsselt, der an dein Konto gebunden ist.",
          p2: "Wenn du angemeldet bist, werden deine Gespräche, Erinnerungen und Dokumente über verschlüsselte Verbindungen mit unseren Servern synchronisiert, damit sie auf jedem Gerät gleich sind.",
          p3: "Was synchronisiert ist, kannst du jederzeit in <link>deinem Konto</link> ansehen und entfernen.",
        },
        subprocessors: {
          title: "Dienstleister",
          intro: "Wir teilen Daten nur mit den Dienstleistern, die beim Betrieb von Quvo helfen, und nur das, was jeder von ihnen braucht:",
          items: [
            "Anbieter von KI-Modellen (Anthropic, Google, OpenAI, xAI, DeepSeek, Moonshot, Meta, Alibaba, Mistral) — schreiben die Antworten auf deine Fragen",
            "Google Cloud Speech-to-Text — wandelt den Ton von Meetings in Text um",
            "Sprachdienste — lesen Antworten laut vor",
            "Dienste, die du verbindest, etwa Gmail oder Slack — erst wenn du sie verbindest, und nur für das, worum du bittest",
          ],
        },
        rights: {
          title: "Deine Rechte",
          intro: "Du hast die Kontrolle über deine Daten:",
          access: "<term>Auskunft</term>: Lade in <link>deinem Konto</link> eine Kopie von allem herunter, was wir über dich speichern.",
          rectification: "<term>Berichtigung</term>: Korrigiere Telefonnummer, E-Mail-Adresse und Profil in <link>deinem Konto</link>.",
          erasure: "<term>Löschung</term>: Lösche dein Konto und seine Daten in <link>deinem Konto</link>.",
          portability: "<term>Übertragbarkeit</term>: Der Export aus <link>deinem Konto</link> ist eine Datei, die du mitnehmen kannst.",
          closing: "Um eines dieser Rechte per E-Mail auszuüben, schreib an {email}.",
        },
        children: {
          title: "Kinder",
          text: "Quvo ist nicht für Kinder unter 13 Jahren gedacht, und wir erheben wissentlich keine Daten von ihnen. Wenn du glaubst, dass ein Kind uns Daten gegeben hat, schreib an {email}, und wir löschen sie.",
        },
        retention: {
          title: "Wie lange wir sie aufbewahren",
          text: "Wir bewahren deine Daten auf, solange dein Konto besteht. Löschst du dein Konto, löschen wir seine Daten innerhalb von 30 Tagen von unseren Servern, sofern das Gesetz keine längere Aufbewahrung verlangt.",
        },
        california: {
          title: "Deine Datenschutzrechte in Kalifornien",
          intro: "Wenn du in Kalifornien lebst, gibt dir der California Consumer Privacy Act diese Rechte:",
          know: "<term>Recht auf Auskunft</term> darüber, welche personenbezogenen Daten wir erheben, nutzen und weitergeben.",
          delete: "<term>Recht auf Löschung</term> der personenbezogenen Daten, die wir über dich speichern.",
          correct: "<term>Recht auf Berichtigung</term> falscher personenbezogener Daten.",
          optOut: "<term>Recht auf Widerspruch</term> gegen den Verkauf oder die Weitergabe deiner Daten. Wir verkaufen sie nicht.",
          nonDiscrimination: "<term>Recht auf Gleichbehandlung</term>: Wenn du diese Rechte nutzt, ändert sich nichts an dem Dienst, den du bekommst.",
        },
        contact: {
          title: "Kontakt",
          text: "Fragen zu dieser Erklärung oder zu deinen Daten? Schreib an {email}.",
        },
      },
      terms: {
        metaTitle: "Nutzungsbedingungen — Quvo",
        description: "Die Bedingungen für die Nutzung von Quvo: dein Konto, deine Inhalte, die zulässige Nutzung und was du von KI-Antworten erwarten kannst.",
        title: "Nutzungsbedingungen",
        updated: "Zuletzt aktualisiert: 1. Dezember 2026",
        s1: {
          title: "1. Nutzung von Quvo",
          text: "Indem du Quvo nutzt, stimmst du diesen Bedingungen zu. Du musst mindestens 13 Jahre alt sein und bist für dein Konto und alles, was darüber geschieht, verantwortlich.",
        },
        s2: {
          title: "2. Deine Inhalte",
          text: "Was du sagst, schreibst und hochlädst, bleibt deins. Du erlaubst uns, es nur zu verarbeiten, um Quvo für dich zu betreiben.",
        },
        s3: {
          title: "3. Zulässige Nutzung",
          text: "Nutze Quvo nicht, um gegen Gesetze zu verstoßen, anderen zu schaden oder sie zu belästigen, Spam zu verschicken oder in fremde Konten oder Systeme einzudringen.",
        },
        s4: {
          title: "4. KI-Antworten",
          text: "Die Antworten von Quvo stammen von KI-Modellen und können falsch sein. Prüfe alles Wichtige und verlass dich bei medizinischen, rechtlichen oder finanziellen Entscheidungen nicht allein auf Quvo.",
        },
        s5: {
          title: "5. Verfügbarkeit und Änderungen",
          text: "Wir bemühen uns, Quvo verfügbar zu halten, können aber nicht versprechen, dass es nie unterbrochen wird. Wir können Quvo und diese Bedingungen ändern; ist eine Änderung wichtig, sagen wir es dir in der App.",
        },
        s6: {
          title: "6. Beendigung",
          text: "Du kannst Quvo jederzeit nicht mehr nutzen und dein Konto löschen. Wir können ein Konto sperren, das gegen diese Bedingungen verstößt.",
        },
        s7: {
          title: "7. Kontakt",
          text: "Fragen zu diesen Bedingungen? Schreib an {email}.",
        },
      },
    },
    es: {
      back: "Volver",
      privacy: {
        metaTitle: "Política de privacidad — Quvo",
        description: "Qué recoge Quvo, cómo se usa y se guarda, quién ayuda a que funcione y los derechos que tienes sobre tu información.",
        title: "Política de privacidad",
        updated: "Última actualización: 1 de diciembre de 2026",
        collect: {
          title: "Qué recogemos",
          intro: "Solo recogemos lo que Quvo necesita para funcionar:",
          items: [
            "Tu número de teléfono o tu correo, para iniciar sesión.",
            "Lo que le dices y escribes a Quvo, y sus respuestas.",
            "Los recuerdos que Quvo guarda de tus conversaciones.",
            "Los documentos y notas de reuniones que creas.",
            "Eventos de uso, como las páginas que abres, salvo que los desactives en la página de tu cuenta.",
          ],
        },
        use: {
          title: "Cómo la usamos",
          intro: "Usamos tu información para:",
          items: [
            "Responderte y hacer lo que pides.",
            "Recordar el contexto entre conversaciones y dispositivos.",
            "Mantener tu cuenta segura.",
            "Encontrar y corregir problemas y mejorar Quvo.",
          ],
          closing: "No vendemos tu información personal.",
        },
        storage: {
          title: "Dónde se guarda",
          p1: "Quvo guarda tu memoria en tu dispositivo: en la base de datos de la app de escritorio o en el almacenamiento de tu navegador en la web. Los textos que guarda están cifrados con una clave ligada a tu cuenta.",
          p2: "Cuando has iniciado sesión, tus conversaciones, recuerdos y documentos se sincronizan con nuestros servidores mediante conexiones cifradas, para que sean los mismos en todos tus dispositivos.",
          p3: "Puedes ver y eliminar lo sincronizado cuando quieras desde <link>tu cuenta</link>.",
        },
        subprocessors: {
          title: "Proveedores de servicios",
          intro: "Solo compartimos datos con los proveedores que ayudan a que Quvo funcione, y solo lo que cada uno necesita:",
          items: [
            "Proveedores de modelos de IA (Anthropic, Google, OpenAI, xAI, DeepSeek, Moonshot, Meta, Alibaba, Mistral) — escriben las respuestas a lo que preguntas",
            "Google Cloud Speech-to-Text — convierte el audio de las reuniones en texto",
            "Servicios de voz — leen las respuestas en voz alta",
            "Servicios que conectas, como Gmail o Slack — solo después de conectarlos y solo para lo que pides",
          ],
        },
        rights: {
          title: "Tus derechos",
          intro: "Tú controlas tu información:",
          access: "<term>Acceso</term>: descarga desde <link>tu cuenta</link> una copia de todo lo que tenemos sobre ti.",
          rectification: "<term>Rectificación</term>: corrige tu número de teléfono, tu correo y tu perfil en <link>tu cuenta</link>.",
          erasure: "<term>Supresión</term>: elimina tu cuenta y sus datos desde <link>tu cuenta</link>.",
          portability: "<term>Portabilidad</term>: la exportación de <link>tu cuenta</link> es un archivo que puedes llevarte a otro lugar.",
          closing: "Para ejercer cualquiera de estos derechos por correo, escribe a {email}.",
        },
        children: {
          title: "Menores",
          text: "Quvo no está pensado para menores de 13 años y no recogemos su información a sabiendas. Si crees que un menor nos ha dado información, escribe a {email} y la borraremos.",
        },
        retention: {
          title: "Cuánto tiempo la guardamos",
          text: "Guardamos tu información mientras tu cuenta esté abierta. Cuando eliminas tu cuenta, borramos sus datos de nuestros servidores en un plazo de 30 días, salvo que la ley nos obligue a conservarlos más tiempo.",
        },
        california: {
          title: "Tus derechos de privacidad en California",
          intro: "Si vives en California, la Ley de Privacidad del Consumidor de California te da estos derechos:",
          know: "<term>Derecho a saber</term> qué información personal recogemos, usamos y compartimos.",
          delete: "<term>Derecho a eliminar</term> la información personal que tenemos sobre ti.",
          correct: "<term>Derecho a corregir</term> la información personal incorrecta.",
          optOut: "<term>Derecho a excluirte</term> de la venta o cesión de tu información personal. No la vendemos.",
          nonDiscrimination: "<term>Derecho a no ser discriminado</term>: ejercer estos derechos nunca cambia el servicio que recibes.",
        },
        contact: {
          title: "Contacto",
          text: "¿Tienes preguntas sobre esta política o sobre tus datos? Escribe a {email}.",
        },
      },
      terms: {
        metaTitle: "Condiciones del servicio — Quvo",
        description: "Las condiciones para usar Quvo: tu cuenta, tu contenido, el uso aceptable y qué esperar de las respuestas de la IA.",
        title: "Condiciones del servicio",
        updated: "Última actualización: 1 de diciembre de 2026",
        s1: {
          title: "1. Uso de Quvo",
          text: "Al usar Quvo aceptas estas condiciones. Debes tener al menos 13 años y eres responsable de tu cuenta y de lo que ocurra en ella.",
        },
        s2: {
          title: "2. Tu contenido",
          text: "Lo que dices, escribes y subes sigue siendo tuyo. Nos permites tratarlo solo para hacer funcionar Quvo para ti.",
        },
        s3: {
          title: "3. Uso aceptable",
          text: "No uses Quvo para infringir la ley, dañar o acosar a otros, enviar spam ni entrar en cuentas o sistemas que no son tuyos.",
        },
        s4: {
          title: "4. Respuestas de la IA",
          text: "Las respuestas de Quvo provienen de modelos de IA y pueden ser erróneas. Comprueba todo lo importante y no te bases solo en Quvo para decisiones médicas, legales o financieras.",
        },
        s5: {
          title: "5. Disponibilidad y cambios",
          text: "Trabajamos para que Quvo esté disponible, pero no podemos prometer que nunca se interrumpa. Podemos cambiar Quvo y estas condiciones; si un cambio es importante, te lo diremos en la app.",
        },
        s6: {
          title: "6. Finalización",
          text: "Puedes dejar de usar Quvo y eliminar tu cuenta cuando quieras. Podemos suspender una cuenta que incumpla estas condiciones.",
        },
        s7: {
          title: "7. Contacto",
          text: "¿Tienes preguntas sobre estas condiciones? Escribe a {email}.",
        },
      },
    },
    fr: {
      back: "Retour",
      privacy: {
        metaTitle: "Politique de confidentialité — Quvo",
        description: "Ce que Quvo collecte, comment c’est utilisé et stocké, qui aide à faire fonctionner Quvo et les droits dont vous disposez sur vos informations.",
        title: "Politique de confidentialité",
        updated: "Dernière mise à jour : 1er décembre 2026",
        collect: {
          title: "Ce que nous collectons",
          intro: "Nous ne collectons que ce dont Quvo a besoin pour fonctionner :",
          items: [
            "Votre numéro de téléphone ou votre adresse e-mail, pour vous connecter.",
            "Ce que vous dites et écrivez à Quvo, et ses réponses.",
            "Les souvenirs que Quvo garde de vos conversations.",
            "Les documents et notes de réunion que vous créez.",
            "Des événements d’utilisation, comme les pages que vous ouvrez, sauf si vous les désactivez sur la page de votre compte.",
          ],
        },
        use: {
          title: "Comment nous les utilisons",
          intro: "Nous utilisons vos informations pour :",
          items: [
            "Vous répondre et faire ce que vous demandez.",
            "Garder le contexte d’une conversation et d’un appareil à l’autre.",
            "Protéger votre compte.",
            "Trouver et corriger les problèmes et améliorer Quvo.",
          ],
          closing: "Nous ne vendons pas vos informations personnelles.",
        },
        storage: {
          title: "Où elles sont stockées",
          p1: "Quvo garde votre mémoire sur votre appareil : dans la base de données de l’application de bureau, ou dans le stockage de votre navigateur sur le web. Les textes qu’il stocke sont chiffrés avec une clé liée à votre compte.",
          p2: "Lorsque vous êtes connecté, vos conversations, souvenirs et documents sont synchronisés avec nos serveurs par des connexions chiffrées, afin d’être identiques sur tous vos appareils.",
          p3: "Vous pouvez consulter et supprimer ce qui est synchronisé à tout moment depuis <link>votre compte</link>.",
        },
        subprocessors: {
          title: "Prestataires",
          intro: "Nous ne partageons des données qu’avec les prestataires qui aident à faire fonctionner Quvo, et seulement ce dont chacun a besoin :",
          items: [
            "Fournisseurs de modèles d’IA (Anthropic, Google, OpenAI, xAI, DeepSeek, Moonshot, Meta, Alibaba, Mistral) — rédigent les réponses à vos questions",
            "Google Cloud Speech-to-Text — transforme l’audio des réunions en texte",
            "Services vocaux — lisent les réponses à voix haute",
            "Services que vous connectez, comme Gmail ou Slack — seulement une fois connectés, et seulement pour ce que vous demandez",
          ],
        },
        rights: {
          title: "Vos droits",
          intro: "Vous gardez la maîtrise de vos informations :",
          access: "<term>Accès</term> : téléchargez depuis <link>votre compte</link> une copie de tout ce que nous détenons sur vous.",
          rectification: "<term>Rectification</term> : corrigez votre numéro de téléphone, votre adresse e-mail et votre profil dans <link>votre compte</link>.",
          erasure: "<term>Effacement</term> : supprimez votre compte et ses données depuis <link>votre compte</link>.",
          portability: "<term>Portabilité</term> : l’export de <link>votre compte</link> est un fichier que vous pouvez emporter ailleurs.",
          closing: "Pour exercer l’un de ces droits par e-mail, écrivez à {email}.",
        },
        children: {
          title: "Enfants",
          text: "Quvo n’est pas destiné aux enfants de moins de 13 ans, et nous ne collectons pas sciemment leurs informations. Si vous pensez qu’un enfant nous a transmis des informations, écrivez à {email} et nous les supprimerons.",
        },
        retention: {
          title: "Durée de conservation",
          text: "Nous conservons vos informations tant que votre compte est ouvert. Lorsque vous supprimez votre compte, nous effaçons ses données de nos serveurs sous 30 jours, sauf si la loi nous oblige à les garder plus longtemps.",
        },
        california: {
          title: "Vos droits à la vie privée en Californie",
          intro: "Si vous vivez en Californie, le California Consumer Privacy Act vous accorde ces droits :",
          know: "<term>Droit de savoir</term> quelles informations personnelles nous collectons, utilisons et partageons.",
          delete: "<term>Droit de suppression</term> des informations personnelles que nous détenons sur vous.",
          correct: "<term>Droit de rectification</term> des informations personnelles inexactes.",
          optOut: "<term>Droit d’opposition</term> à la vente ou au partage de vos informations personnelles. Nous ne les vendons pas.",
          nonDiscrimination: "<term>Droit à la non-discrimination</term> : exercer ces droits ne change jamais le service que vous recevez.",
        },
        contact: {
          title: "Contact",
          text: "Des questions sur cette politique ou sur vos données ? Écrivez à {email}.",
        },
      },
      terms: {
        metaTitle: "Conditions d’utilisation — Quvo",
        description: "Les conditions d’utilisation de Quvo : votre compte, vos contenus, l’usage acceptable et ce qu’il faut attendre des réponses de l’IA.",
        title: "Conditions d’utilisation",
        updated: "Dernière mise à jour : 1er décembre 2026",
        s1: {
          title: "1. Utiliser Quvo",
          text: "En utilisant Quvo, vous acceptez ces conditions. Vous devez avoir au moins 13 ans et vous êtes responsable de votre compte et de ce qui s’y passe.",
        },
        s2: {
          title: "2. Vos contenus",
          text: "Ce que vous dites, écrivez et envoyez reste à vous. Vous nous autorisez à le traiter uniquement pour faire fonctionner Quvo pour vous.",
        },
        s3: {
          title: "3. Usage acceptable",
          text: "N’utilisez pas Quvo pour enfreindre la loi, nuire à autrui ou le harceler, envoyer du spam, ou accéder à des comptes ou systèmes qui ne sont pas les vôtres.",
        },
        s4: {
          title: "4. Réponses de l’IA",
          text: "Les réponses de Quvo proviennent de modèles d’IA et peuvent être fausses. Vérifiez tout ce qui est important et ne vous fiez pas uniquement à Quvo pour des décisions médicales, juridiques ou financières.",
        },
        s5: {
          title: "5. Disponibilité et modifications",
          text: "Nous faisons en sorte que Quvo reste disponible, sans pouvoir promettre qu’il ne sera jamais interrompu. Nous pouvons modifier Quvo et ces conditions ; si une modification est importante, nous vous en informerons dans l’application.",
        },
        s6: {
          title: "6. Résiliation",
          text: "Vous pouvez cesser d’utiliser Quvo et supprimer votre compte à tout moment. Nous pouvons suspendre un compte qui enfreint ces conditions.",
        },
        s7: {
          title: "7. Contact",
          text: "Des questions sur ces conditions ? Écrivez à {email}.",
        },
      },
    },
    hi: {
      back: "वापस",
      privacy: {
        metaTitle: "निजता नीति — Quvo",
        description: "Quvo क्या जानकारी लेता है, उसका उपयोग और भंडारण कैसे होता है, Quvo को चलाने में कौन मदद करता है, और आपकी जानकारी पर आपके अधिकार।",
        title: "निजता नीति",
        updated: "पिछला अपडेट: 1 दिसंबर 2026",
        collect: {
          title: "हम क्या जानकारी लेते हैं",
          intro: "हम सिर्फ़ वही लेते हैं जिसकी Quvo को काम करने के लिए ज़रूरत है:",
          items: [
            "आपका फ़ोन नंबर या ईमेल पता, आपको साइन इन करने के लिए।",
            "आप Quvo से जो कहते और लिखते हैं, और उसके जवाब।",
            "आपकी बातचीत से Quvo जो यादें रखता है।",
            "आपके बनाए दस्तावेज़ और मीटिंग नोट्स।",
            "उपयोग से जुड़े इवेंट, जैसे आप कौन-से पेज खोलते हैं, जब तक आप उन्हें अपने खाते के पेज पर बंद न करें।",
          ],
        },
        use: {
          title: "हम इसका उपयोग कैसे करते हैं",
          intro: "हम आपकी जानकारी का उपयोग इसके लिए करते हैं:",
          items: [
            "आपको जवाब देना और आपका कहा काम करना।",
            "बातचीत और डिवाइस के बीच संदर्भ याद रखना।",
            "आपके खाते को सुरक्षित रखना।",
            "समस्याएँ ढूँढना और ठीक करना, और Quvo को बेहतर बनाना।",
          ],
          closing: "हम आपकी निजी जानकारी नहीं बेचते।",
        },
        storage: {
          title: "यह कहाँ रखी जाती है",
          p1: "Quvo आपकी मेमोरी आपके डिवाइस पर रखता है: डेस्कटॉप ऐप के अपने डेटाबेस में, या वेब पर आपके ब्राउज़र के स्टोरेज में। यह जो टेक्स्ट रखता है, वे आपके खाते से जुड़ी एक कुंजी से एन्क्रिप्ट होते हैं।",
          p2: "जब आप साइन इन होते हैं, तो आपकी बातचीत, यादें और दस्तावेज़ एन्क्रिप्टेड कनेक्शन से हमारे सर्वर के साथ सिंक होते हैं, ताकि वे हर डिवाइस पर एक जैसे रहें।",
          p3: "जो सिंक हुआ है, उसे आप कभी भी <link>अपने खाते</link> से देख और हटा सकते हैं।",
        },
        subprocessors: {
          title: "सेवा प्रदाता",
          intro: "हम डेटा सिर्फ़ उन प्रदाताओं के साथ साझा करते हैं जो Quvo को चलाने में मदद करते हैं, और सिर्फ़ उतना जितना हर एक को चाहिए:",
          items: [
            "AI मॉडल प्रदाता (Anthropic, Google, OpenAI, xAI, DeepSeek, Moonshot, Meta, Alibaba, Mistral) — आपके सवालों के जवाब लिखते हैं",
            "Google Cloud Speech-to-Text — मीटिंग की आवाज़ को टेक्स्ट में बदलता है",
            "वॉइस सेवाएँ — जवाब बोलकर सुनाती हैं",
            "आपकी जोड़ी गई सेवाएँ, जैसे Gmail या Slack — सिर्फ़ जोड़ने के बाद, और सिर्फ़ उस काम के लिए जो आप कहें",
          ],
        },
        rights: {
          title: "आपके अधिकार",
          intro: "आपकी जानकारी पर आपका नियंत्रण है:",
          access: "<term>पहुँच</term>: <link>अपने खाते</link> से वह सब डाउनलोड करें जो हमारे पास आपके बारे में है।",
          rectification: "<term>सुधार</term>: <link>अपने खाते</link> में अपना फ़ोन नंबर, ईमेल पता और प्रोफ़ाइल ठीक करें।",
          erasure: "<term>मिटाना</term>: <link>अपने खाते</link> से अपना खाता और उसका डेटा डिलीट करें।",
          portability: "<term>पोर्टेबिलिटी</term>: <link>अपने खाते</link> से किया गया एक्सपोर्ट एक फ़ाइल है जिसे आप कहीं और ले जा सकते हैं।",
          closing: "इनमें से किसी भी अधिकार का ईमेल से उपयोग करने के लिए {email} पर लिखें।",
        },
        children: {
          title: "बच्चे",
          text: "Quvo 13 साल से कम उम्र के बच्चों के लिए नहीं है, और हम जानबूझकर उनकी जानकारी नहीं लेते। अगर आपको लगता है कि किसी बच्चे ने हमें जानकारी दी है, तो {email} पर लिखें और हम उसे डिलीट कर देंगे।",
        },
        retention: {
          title: "हम इसे कब तक रखते हैं",
          text: "जब तक आपका खाता खुला है, हम आपकी जानकारी रखते हैं। खाता डिलीट करने पर हम 30 दिनों के भीतर उसका डेटा अपने सर्वर से हटा देते हैं, जब तक क़ानून हमें उसे ज़्यादा समय तक रखने को न कहे।",
        },
        california: {
          title: "कैलिफ़ोर्निया में आपके निजता अधिकार",
          intro: "अगर आप कैलिफ़ोर्निया में रहते हैं, तो कैलिफ़ोर्निया उपभोक्ता निजता अधिनियम आपको ये अधिकार देता है:",
          know: "<term>जानने का अधिकार</term> कि हम कौन-सी निजी जानकारी लेते हैं, उपयोग करते हैं और साझा करते हैं।",
          delete: "<term>डिलीट करवाने का अधिकार</term> उस निजी जानकारी को जो हमारे पास आपके बारे में है।",
          correct: "<term>सुधार का अधिकार</term> ग़लत निजी जानकारी को ठीक करवाने का।",
          optOut: "<term>मना करने का अधिकार</term> अपनी निजी जानकारी की बिक्री या साझा करने से। हम इसे नहीं बेचते।",
          nonDiscrimination: "<term>भेदभाव न होने का अधिकार</term>: इन अधिकारों का उपयोग करने से आपको मिलने वाली सेवा कभी नहीं बदलती।",
        },
        contact: {
          title: "संपर्क",
          text: "इस नीति या अपने डेटा के बारे में सवाल हैं? {email} पर लिखें।",
        },
      },
      terms: {
        metaTitle: "सेवा की शर्तें — Quvo",
        description: "Quvo के उपयोग की शर्तें: आपका खाता, आपकी सामग्री, स्वीकार्य उपयोग, और AI के जवाबों से क्या उम्मीद रखें।",
        title: "सेवा की शर्तें",
        updated: "पिछला अपडेट: 1 दिसंबर 2026",
        s1: {
          title: "1. Quvo का उपयोग",
          text: "Quvo का उपयोग करके आप इन शर्तों से सहमत होते हैं। आपकी उम्र कम से कम 13 साल होनी चाहिए, और आप अपने खाते और उसमें होने वाली हर चीज़ के लिए ज़िम्मेदार हैं।",
        },
        s2: {
          title: "2. आपकी सामग्री",
          text: "आप जो कहते, लिखते और अपलोड करते हैं, वह आपका ही रहता है। आप हमें इसे सिर्फ़ आपके लिए Quvo चलाने के लिए प्रोसेस करने की अनुमति देते हैं।",
        },
        s3: {
          title: "3. स्वीकार्य उपयोग",
          text: "Quvo का उपयोग क़ानून तोड़ने, दूसरों को नुकसान पहुँचाने या परेशान करने, स्पैम भेजने, या ऐसे खातों या सिस्टम में घुसने के लिए न करें जो आपके नहीं हैं।",
        },
        s4: {
          title: "4. AI के जवाब",
          text: "Quvo के जवाब AI मॉडल से आते हैं और ग़लत हो सकते हैं। हर ज़रूरी बात जाँच लें, और चिकित्सा, क़ानूनी या वित्तीय फ़ैसलों के लिए सिर्फ़ Quvo पर निर्भर न रहें।",
        },
        s5: {
          title: "5. उपलब्धता और बदलाव",
          text: "हम Quvo को उपलब्ध रखने की कोशिश करते हैं, पर यह वादा नहीं कर सकते कि यह कभी बाधित नहीं होगा। हम Quvo और इन शर्तों को बदल सकते हैं; कोई बदलाव अहम हुआ तो हम आपको ऐप में बताएँगे।",
        },
        s6: {
          title: "6. समाप्ति",
          text: "आप कभी भी Quvo का उपयोग बंद कर सकते हैं और अपना खाता डिलीट कर सकते हैं। इन शर्तों को तोड़ने वाले खाते को हम निलंबित कर सकते हैं।",
        },
        s7: {
          title: "7. संपर्क",
          text: "इन शर्तों के बारे में सवाल हैं? {email} पर लिखें।",
        },
      },
    },
    it: {
      back: "Indietro",
      privacy: {
        metaTitle: "Informativa sulla privacy — Quvo",
        description: "Cosa raccoglie Quvo, come viene usato e conservato, chi aiuta a farlo funzionare e i diritti che hai sulle tue informazioni.",
        title: "Informativa sulla privacy",
        updated: "Ultimo aggiornamento: 1 dicembre 2026",
        collect: {
          title: "Cosa raccogliamo",
          intro: "Raccogliamo solo ciò che serve a Quvo per funzionare:",
          items: [
            "Il tuo numero di telefono o indirizzo email, per farti accedere.",
            "Ciò che dici e scrivi a Quvo, e le sue risposte.",
            "I ricordi che Quvo conserva dalle tue conversazioni.",
            "I documenti e le note delle riunioni che crei.",
            "Eventi di utilizzo, come le pagine che apri, a meno che tu non li disattivi nella pagina del tuo account.",
          ],
        },
        use: {
          title: "Come le usiamo",
          intro: "Usiamo le tue informazioni per:",
          items: [
            "Risponderti e fare ciò che chiedi.",
            "Ricordare il contesto tra conversazioni e dispositivi.",
            "Mantenere sicuro il tuo account.",
            "Trovare e correggere i problemi e migliorare Quvo.",
          ],
          closing: "Non vendiamo le tue informazioni personali.",
        },
        storage: {
          title: "Dove vengono conservate",
          p1: "Quvo conserva la tua memoria sul tuo dispositivo: nel database dell’app desktop o nello spazio di archiviazione del browser sul web. I testi che salva sono cifrati con una chiave legata al tuo account.",
          p2: "Quando hai effettuato l’accesso, conversazioni, ricordi e documenti vengono sincronizzati con i nostri server tramite connessioni cifrate, così sono uguali su ogni dispositivo.",
          p3: "Puoi vedere e rimuovere ciò che è sincronizzato in qualsiasi momento dal <link>tuo account</link>.",
        },
        subprocessors: {
          title: "Fornitori di servizi",
          intro: "Condividiamo dati solo con i fornitori che aiutano a far funzionare Quvo, e solo ciò di cui ciascuno ha bisogno:",
          items: [
            "Fornitori di modelli di IA (Anthropic, Google, OpenAI, xAI, DeepSeek, Moonshot, Meta, Alibaba, Mistral) — scrivono le risposte a ciò che chiedi",
            "Google Cloud Speech-to-Text — trasforma l’audio delle riunioni in testo",
            "Servizi vocali — leggono le risposte ad alta voce",
            "Servizi che colleghi, come Gmail o Slack — solo dopo averli collegati, e solo per ciò che chiedi",
          ],
        },
        rights: {
          title: "I tuoi diritti",
          intro: "Hai il controllo delle tue informazioni:",
          access: "<term>Accesso</term>: scarica dal <link>tuo account</link> una copia di tutto ciò che conserviamo su di te.",
          rectification: "<term>Rettifica</term>: correggi numero di telefono, indirizzo email e profilo nel <link>tuo account</link>.",
          erasure: "<term>Cancellazione</term>: elimina l’account e i suoi dati dal <link>tuo account</link>.",
          portability: "<term>Portabilità</term>: l’esportazione dal <link>tuo account</link> è un file che puoi portare altrove.",
          closing: "Per esercitare uno di questi diritti via email, scrivi a {email}.",
        },
        children: {
          title: "Minori",
          text: "Quvo non è pensato per i minori di 13 anni e non raccogliamo consapevolmente le loro informazioni. Se pensi che un minore ci abbia fornito informazioni, scrivi a {email} e le elimineremo.",
        },
        retention: {
          title: "Per quanto tempo le conserviamo",
          text: "Conserviamo le tue informazioni finché il tuo account è aperto. Quando elimini l’account, cancelliamo i suoi dati dai nostri server entro 30 giorni, salvo che la legge ci imponga di conservarli più a lungo.",
        },
        california: {
          title: "I tuoi diritti sulla privacy in California",
          intro: "Se vivi in California, il California Consumer Privacy Act ti riconosce questi diritti:",
          know: "<term>Diritto di sapere</term> quali informazioni personali raccogliamo, usiamo e condividiamo.",
          delete: "<term>Diritto di cancellazione</term> delle informazioni personali che conserviamo su di te.",
          correct: "<term>Diritto di rettifica</term> delle informazioni personali errate.",
          optOut: "<term>Diritto di opposizione</term> alla vendita o alla condivisione delle tue informazioni personali. Non le vendiamo.",
          nonDiscrimination: "<term>Diritto alla non discriminazione</term>: esercitare questi diritti non cambia mai il servizio che ricevi.",
        },
        contact: {
          title: "Contatti",
          text: "Domande su questa informativa o sui tuoi dati? Scrivi a {email}.",
        },
      },
      terms: {
        metaTitle: "Termini di servizio — Quvo",
        description: "Le condizioni per usare Quvo: il tuo account, i tuoi contenuti, l’uso consentito e cosa aspettarsi dalle risposte dell’IA.",
        title: "Termini di servizio",
        updated: "Ultimo aggiornamento: 1 dicembre 2026",
        s1: {
          title: "1. Usare Quvo",
          text: "Usando Quvo accetti questi termini. Devi avere almeno 13 anni e sei responsabile del tuo account e di ciò che vi accade.",
        },
        s2: {
          title: "2. I tuoi contenuti",
          text: "Ciò che dici, scrivi e carichi resta tuo. Ci permetti di trattarlo solo per far funzionare Quvo per te.",
        },
        s3: {
          title: "3. Uso consentito",
          text: "Non usare Quvo per violare la legge, danneggiare o molestare altre persone, inviare spam o entrare in account o sistemi che non sono tuoi.",
        },
        s4: {
          title: "4. Risposte dell’IA",
          text: "Le risposte di Quvo provengono da modelli di IA e possono essere sbagliate. Verifica ciò che è importante e non affidarti solo a Quvo per decisioni mediche, legali o finanziarie.",
        },
        s5: {
          title: "5. Disponibilità e modifiche",
          text: "Lavoriamo per mantenere Quvo disponibile, ma non possiamo promettere che non si interrompa mai. Possiamo modificare Quvo e questi termini; se una modifica è importante, te lo diremo nell’app.",
        },
        s6: {
          title: "6. Cessazione",
          text: "Puoi smettere di usare Quvo ed eliminare il tuo account in qualsiasi momento. Possiamo sospendere un account che viola questi termini.",
        },
        s7: {
          title: "7. Contatti",
          text: "Domande su questi termini? Scrivi a {email}.",
        },
      },
    },
    ja: {
      back: "戻る",
      privacy: {
        metaTitle: "プライバシーポリシー — Quvo",
        description: "Quvo が収集する情報、その利用と保存の方法、Quvo の運営を支える事業者、そしてあなたの情報に関する権利について。",
        title: "プライバシーポリシー",
        updated: "最終更新日：2026 年 12 月 1 日",
        collect: {
          title: "収集する情報",
          intro: "Quvo の動作に必要な情報だけを収集します。",
          items: [
            "サインインのための電話番号またはメールアドレス。",
            "あなたが Quvo に話したり入力したりした内容と、その返答。",
            "Quvo が会話から覚えている記憶。",
            "あなたが作成したドキュメントや会議メモ。",
            "開いたページなどの利用イベント（アカウントページでオフにした場合を除く）。",
          ],
        },
        use: {
          title: "情報の利用方法",
          intro: "あなたの情報は次の目的で利用します。",
          items: [
            "あなたに答え、依頼されたことを実行するため。",
            "会話やデバイスをまたいで文脈を覚えておくため。",
            "アカウントを安全に保つため。",
            "問題を見つけて修正し、Quvo を改善するため。",
          ],
          closing: "私たちはあなたの個人情報を販売しません。",
        },
        storage: {
          title: "保存場所",
          p1: "Quvo はメモリーをあなたのデバイスに保存します。デスクトップアプリでは専用のデータベースに、ウェブではブラウザのストレージに保存されます。保存されるテキストは、アカウントに結びついた鍵で暗号化されます。",
          p2: "サインイン中は、会話、記憶、ドキュメントが暗号化された接続を通じて当社のサーバーと同期され、どのデバイスでも同じ内容になります。",
          p3: "同期された内容は、<link>アカウント</link>からいつでも確認・削除できます。",
        },
        subprocessors: {
          title: "サービス提供者",
          intro: "データは Quvo の運営を支える事業者とだけ、それぞれに必要な範囲でのみ共有します。",
          items: [
            "AI モデル提供者（Anthropic、Google、OpenAI、xAI、DeepSeek、Moonshot、Meta、Alibaba、Mistral） — 質問への返答を作成します",
            "Google Cloud Speech-to-Text — 会議の音声をテキストに変換します",
            "音声サービス — 返答を読み上げます",
            "あなたが接続したサービス（Gmail や Slack など） — 接続後に限り、依頼された範囲でのみ使用します",
          ],
        },
        rights: {
          title: "あなたの権利",
          intro: "あなたの情報は、あなたが管理できます。",
          access: "<term>アクセス</term>：保有しているあなたに関するすべての情報のコピーを<link>アカウント</link>からダウンロードできます。",
          rectification: "<term>訂正</term>：電話番号、メールアドレス、プロフィールを<link>アカウント</link>で修正できます。",
          erasure: "<term>削除</term>：アカウントとそのデータを<link>アカウント</link>から削除できます。",
          portability: "<term>データポータビリティ</term>：<link>アカウント</link>からのエクスポートは、他のサービスへ持ち出せるファイルです。",
          closing: "これらの権利をメールで行使する場合は、{email} までご連絡ください。",
        },
        children: {
          title: "お子さまについて",
          text: "Quvo は 13 歳未満のお子さまを対象としておらず、その情報を意図的に収集することはありません。お子さまが情報を提供したと思われる場合は、{email} までご連絡ください。削除いたします。",
        },
        retention: {
          title: "保存期間",
          text: "アカウントが有効な間、情報を保存します。アカウントを削除すると、法律でより長い保存が義務づけられている場合を除き、30 日以内にそのデータを当社のサーバーから削除します。",
        },
        california: {
          title: "カリフォルニア州におけるプライバシーの権利",
          intro: "カリフォルニア州にお住まいの場合、カリフォルニア州消費者プライバシー法により次の権利があります。",
          know: "<term>知る権利</term>：当社が収集、利用、共有する個人情報について知ることができます。",
          delete: "<term>削除する権利</term>：当社が保有するあなたの個人情報の削除を求めることができます。",
          correct: "<term>訂正する権利</term>：誤った個人情報の訂正を求めることができます。",
          optOut: "<term>オプトアウトする権利</term>：個人情報の販売や共有を拒否できます。当社は販売していません。",
          nonDiscrimination: "<term>差別されない権利</term>：これらの権利を行使しても、受けられるサービスが変わることはありません。",
        },
        contact: {
          title: "お問い合わせ",
          text: "このポリシーやあなたのデータについてのご質問は、{email} までお送りください。",
        },
      },
      terms: {
        metaTitle: "利用規約 — Quvo",
        description: "Quvo の利用条件：アカウント、コンテンツ、許容される利用方法、AI の回答について知っておくべきこと。",
        title: "利用規約",
        updated: "最終更新日：2026 年 12 月 1 日",
        s1: {
          title: "1. Quvo の利用",
          text: "Quvo を利用することで、本規約に同意したものとみなされます。13 歳以上である必要があり、アカウントとそこで行われることについてはご自身が責任を負います。",
        },
        s2: {
          title: "2. あなたのコンテンツ",
          text: "あなたが話し、入力し、アップロードしたものはあなたのものです。当社がそれを処理するのは、あなたのために Quvo を動かす目的に限ります。",
        },
        s3: {
          title: "3. 許容される利用",
          text: "法律に違反する目的、他人を傷つけたり嫌がらせをしたりする目的、スパム送信、自分のものではないアカウントやシステムへの侵入に Quvo を使わないでください。",
        },
        s4: {
          title: "4. AI の回答",
          text: "Quvo の回答は AI モデルによるもので、誤りを含むことがあります。重要なことは必ず確認し、医療、法律、金融に関する判断を Quvo だけに頼らないでください。",
        },
        s5: {
          title: "5. 提供状況と変更",
          text: "Quvo を利用できる状態に保つよう努めますが、中断が一切ないことは約束できません。Quvo や本規約を変更することがあり、重要な変更はアプリ内でお知らせします。",
        },
        s6: {
          title: "6. 利用の終了",
          text: "Quvo の利用はいつでもやめることができ、アカウントも削除できます。本規約に違反するアカウントは停止することがあります。",
        },
        s7: {
          title: "7. お問い合わせ",
          text: "本規約についてのご質問は、{email} までお送りください。",
        },
      },
    },
    ko: {
      back: "뒤로",
      privacy: {
        metaTitle: "개인정보 처리방침 — Quvo",
        description: "Quvo가 수집하는 정보, 그 이용 및 보관 방식, Quvo 운영을 돕는 업체, 그리고 정보에 대한 회원님의 권리.",
        title: "개인정보 처리방침",
        updated: "최종 업데이트: 2026년 12월 1일",
        collect: {
          title: "수집하는 정보",
          intro: "Quvo가 작동하는 데 필요한 정보만 수집합니다.",
          items: [
            "로그인을 위한 전화번호 또는 이메일 주소.",
            "Quvo에게 말하거나 입력한 내용과 그 답변.",
            "Quvo가 대화에서 기억하는 내용.",
            "직접 만든 문서와 회의 메모.",
            "열어 본 페이지 같은 이용 이벤트(계정 페이지에서 끈 경우 제외).",
          ],
        },
        use: {
          title: "이용 방법",
          intro: "회원님의 정보는 다음을 위해 이용합니다.",
          items: [
            "답변을 드리고 요청하신 일을 실행하기 위해.",
            "대화와 기기 사이에서 맥락을 기억하기 위해.",
            "계정을 안전하게 지키기 위해.",
            "문제를 찾아 고치고 Quvo를 개선하기 위해.",
          ],
          closing: "당사는 회원님의 개인정보를 판매하지 않습니다.",
        },
        storage: {
          title: "보관 장소",
          p1: "Quvo는 메모리를 회원님의 기기에 보관합니다. 데스크톱 앱에서는 자체 데이터베이스에, 웹에서는 브라우저 저장소에 보관됩니다. 저장되는 텍스트는 계정에 연결된 키로 암호화됩니다.",
          p2: "로그인한 동안에는 대화, 메모리, 문서가 암호화된 연결을 통해 당사 서버와 동기화되어 모든 기기에서 같은 내용을 유지합니다.",
          p3: "동기화된 내용은 언제든 <link>계정</link>에서 확인하고 삭제할 수 있습니다.",
        },
        subprocessors: {
          title: "서비스 제공업체",
          intro: "데이터는 Quvo 운영을 돕는 업체와만, 각 업체에 필요한 만큼만 공유합니다.",
          items: [
            "AI 모델 제공업체(Anthropic, Google, OpenAI, xAI, DeepSeek, Moonshot, Meta, Alibaba, Mistral) — 질문에 대한 답변을 작성합니다",
            "Google Cloud Speech-to-Text — 회의 음성을 텍스트로 변환합니다",
            "음성 서비스 — 답변을 소리 내어 읽어 줍니다",
            "회원님이 연결한 서비스(Gmail, Slack 등) — 연결한 뒤에만, 요청하신 일에만 사용합니다",
          ],
        },
        rights: {
          title: "회원님의 권리",
          intro: "회원님의 정보는 회원님이 관리합니다.",
          access: "<term>열람</term>: 당사가 보관한 회원님에 관한 모든 정보의 사본을 <link>계정</link>에서 내려받을 수 있습니다.",
          rectification: "<term>정정</term>: 전화번호, 이메일 주소, 프로필을 <link>계정</link>에서 수정할 수 있습니다.",
          erasure: "<term>삭제</term>: 계정과 그 데이터를 <link>계정</link>에서 삭제할 수 있습니다.",
          portability: "<term>이동</term>: <link>계정</link>에서 내보낸 데이터는 다른 곳으로 가져갈 수 있는 파일입니다.",
          closing: "이메일로 이러한 권리를 행사하려면 {email}(으)로 연락해 주세요.",
        },
        children: {
          title: "아동",
          text: "Quvo는 13세 미만 아동을 대상으로 하지 않으며, 아동의 정보를 고의로 수집하지 않습니다. 아동이 정보를 제공했다고 생각되면 {email}(으)로 알려 주세요. 해당 정보를 삭제하겠습니다.",
        },
        retention: {
          title: "보관 기간",
          text: "계정이 유지되는 동안 정보를 보관합니다. 계정을 삭제하면 법률상 더 오래 보관해야 하는 경우를 제외하고 30일 이내에 당사 서버에서 해당 데이터를 삭제합니다.",
        },
        california: {
          title: "캘리포니아 거주자의 개인정보 권리",
          intro: "캘리포니아에 거주하신다면 캘리포니아 소비자 개인정보 보호법에 따라 다음 권리가 있습니다.",
          know: "<term>알 권리</term>: 당사가 수집, 이용, 공유하는 개인정보를 알 수 있습니다.",
          delete: "<term>삭제권</term>: 당사가 보관한 회원님의 개인정보 삭제를 요청할 수 있습니다.",
          correct: "<term>정정권</term>: 잘못된 개인정보의 정정을 요청할 수 있습니다.",
          optOut: "<term>거부권</term>: 개인정보의 판매 또는 공유를 거부할 수 있습니다. 당사는 판매하지 않습니다.",
          nonDiscrimination: "<term>차별받지 않을 권리</term>: 이러한 권리를 행사해도 받는 서비스는 달라지지 않습니다.",
        },
        contact: {
          title: "문의",
          text: "이 방침이나 데이터에 관해 궁금한 점이 있으면 {email}(으)로 연락해 주세요.",
        },
      },
      terms: {
        metaTitle: "서비스 약관 — Quvo",
        description: "Quvo 이용 약관: 계정, 콘텐츠, 허용되는 이용, 그리고 AI 답변에서 기대할 수 있는 것.",
        title: "서비스 약관",
        updated: "최종 업데이트: 2026년 12월 1일",
        s1: {
          title: "1. Quvo 이용",
          text: "Quvo를 이용하면 이 약관에 동의하는 것입니다. 만 13세 이상이어야 하며, 계정과 그 계정에서 일어나는 일에 대한 책임은 회원님에게 있습니다.",
        },
        s2: {
          title: "2. 회원님의 콘텐츠",
          text: "말하고 입력하고 업로드한 것은 회원님의 것입니다. 당사는 회원님을 위해 Quvo를 운영하는 목적으로만 이를 처리합니다.",
        },
        s3: {
          title: "3. 허용되는 이용",
          text: "법을 어기거나, 다른 사람에게 해를 끼치거나 괴롭히거나, 스팸을 보내거나, 본인 소유가 아닌 계정이나 시스템에 침입하는 데 Quvo를 사용하지 마세요.",
        },
        s4: {
          title: "4. AI 답변",
          text: "Quvo의 답변은 AI 모델에서 나오며 틀릴 수 있습니다. 중요한 내용은 반드시 확인하고, 의료, 법률, 금융 관련 결정을 Quvo에만 의존하지 마세요.",
        },
        s5: {
          title: "5. 서비스 제공과 변경",
          text: "Quvo를 계속 이용할 수 있도록 노력하지만 중단이 전혀 없다고 약속할 수는 없습니다. Quvo와 이 약관은 변경될 수 있으며, 중요한 변경은 앱에서 알려 드립니다.",
        },
        s6: {
          title: "6. 이용 종료",
          text: "언제든 Quvo 이용을 중단하고 계정을 삭제할 수 있습니다. 이 약관을 위반한 계정은 정지될 수 있습니다.",
        },
        s7: {
          title: "7. 문의",
          text: "이 약관에 관해 궁금한 점이 있으면 {email}(으)로 연락해 주세요.",
        },
      },
    },
    pt: {
      back: "Voltar",
      privacy: {
        metaTitle: "Política de Privacidade — Quvo",
        description: "O que o Quvo coleta, como isso é usado e guardado, quem ajuda a operar o Quvo e os direitos que você tem sobre suas informações.",
        title: "Política de Privacidade",
        updated: "Última atualização: 1º de dezembro de 2026",
        collect: {
          title: "O que coletamos",
          intro: "Coletamos apenas o que o Quvo precisa para funcionar:",
          items: [
            "Seu número de telefone ou e-mail, para você entrar.",
            "O que você fala e escreve para o Quvo, e as respostas dele.",
            "As memórias que o Quvo guarda das suas conversas.",
            "Os documentos e notas de reunião que você cria.",
            "Eventos de uso, como as páginas que você abre, a menos que você os desative na página da sua conta.",
          ],
        },
        use: {
          title: "Como usamos",
          intro: "Usamos suas informações para:",
          items: [
            "Responder a você e fazer o que você pede.",
            "Lembrar o contexto entre conversas e dispositivos.",
            "Manter sua conta segura.",
            "Encontrar e corrigir problemas e melhorar o Quvo.",
          ],
          closing: "Não vendemos suas informações pessoais.",
        },
        storage: {
          title: "Onde ficam guardadas",
          p1: "O Quvo guarda sua memória no seu dispositivo: no banco de dados do app para desktop ou no armazenamento do seu navegador na web. Os textos guardados são criptografados com uma chave ligada à sua conta.",
          p2: "Quando você está conectado, suas conversas, memórias e documentos são sincronizados com nossos servidores por conexões criptografadas, para ficarem iguais em todos os dispositivos.",
          p3: "Você pode ver e remover o que foi sincronizado a qualquer momento na <link>sua conta</link>.",
        },
        subprocessors: {
          title: "Prestadores de serviço",
          intro: "Compartilhamos dados apenas com os prestadores que ajudam a operar o Quvo, e apenas o que cada um precisa:",
          items: [
            "Provedores de modelos de IA (Anthropic, Google, OpenAI, xAI, DeepSeek, Moonshot, Meta, Alibaba, Mistral) — escrevem as respostas ao que você pergunta",
            "Google Cloud Speech-to-Text — transforma o áudio das reuniões em texto",
            "Serviços de voz — leem as respostas em voz alta",
            "Serviços que você conecta, como Gmail ou Slack — só depois de conectados, e só para o que você pede",
          ],
        },
        rights: {
          title: "Seus direitos",
          intro: "Você tem o controle das suas informações:",
          access: "<term>Acesso</term>: baixe na <link>sua conta</link> uma cópia de tudo o que temos sobre você.",
          rectification: "<term>Correção</term>: corrija seu telefone, e-mail e perfil na <link>sua conta</link>.",
          erasure: "<term>Exclusão</term>: exclua sua conta e os dados dela na <link>sua conta</link>.",
          portability: "<term>Portabilidade</term>: a exportação da <link>sua conta</link> é um arquivo que você pode levar para outro lugar.",
          closing: "Para exercer qualquer um desses direitos por e-mail, escreva para {email}.",
        },
        children: {
          title: "Crianças",
          text: "O Quvo não é destinado a crianças menores de 13 anos, e não coletamos intencionalmente informações delas. Se você acredita que uma criança nos forneceu informações, escreva para {email} e vamos excluí-las.",
        },
        retention: {
          title: "Por quanto tempo guardamos",
          text: "Guardamos suas informações enquanto sua conta estiver aberta. Quando você exclui sua conta, apagamos os dados dela dos nossos servidores em até 30 dias, a menos que a lei exija que os guardemos por mais tempo.",
        },
        california: {
          title: "Seus direitos de privacidade na Califórnia",
          intro: "Se você mora na Califórnia, a Lei de Privacidade do Consumidor da Califórnia garante estes direitos:",
          know: "<term>Direito de saber</term> quais informações pessoais coletamos, usamos e compartilhamos.",
          delete: "<term>Direito de exclusão</term> das informações pessoais que temos sobre você.",
          correct: "<term>Direito de correção</term> de informações pessoais erradas.",
          optOut: "<term>Direito de recusa</term> à venda ou ao compartilhamento das suas informações pessoais. Nós não as vendemos.",
          nonDiscrimination: "<term>Direito à não discriminação</term>: exercer esses direitos nunca muda o serviço que você recebe.",
        },
        contact: {
          title: "Contato",
          text: "Dúvidas sobre esta política ou sobre seus dados? Escreva para {email}.",
        },
      },
      terms: {
        metaTitle: "Termos de Serviço — Quvo",
        description: "Os termos de uso do Quvo: sua conta, seu conteúdo, o uso aceitável e o que esperar das respostas da IA.",
        title: "Termos de Serviço",
        updated: "Última atualização: 1º de dezembro de 2026",
        s1: {
          title: "1. Uso do Quvo",
          text: "Ao usar o Quvo, você concorda com estes termos. Você precisa ter pelo menos 13 anos e é responsável pela sua conta e pelo que acontece nela.",
        },
        s2: {
          title: "2. Seu conteúdo",
          text: "O que você fala, escreve e envia continua sendo seu. Você nos permite processar isso apenas para operar o Quvo para você.",
        },
        s3: {
          title: "3. Uso aceitável",
          text: "Não use o Quvo para violar a lei, prejudicar ou assediar outras pessoas, enviar spam ou entrar em contas ou sistemas que não são seus.",
        },
        s4: {
          title: "4. Respostas da IA",
          text: "As respostas do Quvo vêm de modelos de IA e podem estar erradas. Confira tudo o que for importante e não dependa só do Quvo para decisões médicas, jurídicas ou financeiras.",
        },
        s5: {
          title: "5. Disponibilidade e mudanças",
          text: "Trabalhamos para manter o Quvo disponível, mas não podemos prometer que ele nunca será interrompido. Podemos mudar o Quvo e estes termos; quando uma mudança for importante, avisaremos no app.",
        },
        s6: {
          title: "6. Encerramento",
          text: "Você pode parar de usar o Quvo e excluir sua conta a qualquer momento. Podemos suspender uma conta que viole estes termos.",
        },
        s7: {
          title: "7. Contato",
          text: "Dúvidas sobre estes termos? Escreva para {email}.",
        },
      },
    },
    zh: {
      back: "返回",
      privacy: {
        metaTitle: "隐私政策 — Quvo",
        description: "Quvo 收集哪些信息、如何使用和存储、谁协助运营 Quvo，以及你对自己信息享有的权利。",
        title: "隐私政策",
        updated: "最后更新：2026 年 12 月 1 日",
        collect: {
          title: "我们收集的信息",
          intro: "我们只收集 Quvo 运行所需的信息：",
          items: [
            "你的手机号或邮箱地址，用于登录。",
            "你对 Quvo 说的话和输入的内容，以及它的回复。",
            "Quvo 从你的对话中保留的记忆。",
            "你创建的文档和会议笔记。",
            "使用事件，例如你打开了哪些页面，除非你在账户页面关闭了它们。",
          ],
        },
        use: {
          title: "我们如何使用",
          intro: "我们使用你的信息来：",
          items: [
            "回答你并完成你的请求。",
            "在不同对话和设备之间记住上下文。",
            "保障你的账户安全。",
            "发现并修复问题，改进 Quvo。",
          ],
          closing: "我们不会出售你的个人信息。",
        },
        storage: {
          title: "存储位置",
          p1: "Quvo 把你的记忆保存在你的设备上：桌面应用保存在其自己的数据库中，网页版保存在浏览器的存储中。它保存的文本使用与你账户关联的密钥加密。",
          p2: "登录后，你的对话、记忆和文档会通过加密连接与我们的服务器同步，在所有设备上保持一致。",
          p3: "你可以随时在<link>你的账户</link>中查看和删除已同步的内容。",
        },
        subprocessors: {
          title: "服务提供商",
          intro: "我们只与协助运营 Quvo 的服务商共享数据，并且只共享各自需要的部分：",
          items: [
            "AI 模型提供商（Anthropic、Google、OpenAI、xAI、DeepSeek、Moonshot、Meta、Alibaba、Mistral） — 撰写对你问题的回复",
            "Google Cloud Speech-to-Text — 将会议音频转为文字",
            "语音服务 — 朗读回复",
            "你连接的服务，例如 Gmail 或 Slack — 仅在你连接之后，且仅用于你的请求",
          ],
        },
        rights: {
          title: "你的权利",
          intro: "你可以掌控自己的信息：",
          access: "<term>访问</term>：在<link>你的账户</link>中下载我们所保存的关于你的全部信息副本。",
          rectification: "<term>更正</term>：在<link>你的账户</link>中更正你的手机号、邮箱地址和个人资料。",
          erasure: "<term>删除</term>：在<link>你的账户</link>中删除你的账户及其数据。",
          portability: "<term>可携带</term>：从<link>你的账户</link>导出的数据是一个文件，你可以把它带到别处。",
          closing: "如需通过邮件行使上述任何权利，请写信至 {email}。",
        },
        children: {
          title: "儿童",
          text: "Quvo 不面向 13 岁以下的儿童，我们不会故意收集他们的信息。如果你认为有儿童向我们提供了信息，请写信至 {email}，我们会将其删除。",
        },
        retention: {
          title: "保存期限",
          text: "在你的账户存续期间，我们会保存你的信息。你删除账户后，我们会在 30 天内从服务器上删除其数据，除非法律要求我们保存更长时间。",
        },
        california: {
          title: "你在加利福尼亚州的隐私权利",
          intro: "如果你居住在加利福尼亚州，《加州消费者隐私法》赋予你以下权利：",
          know: "<term>知情权</term>：了解我们收集、使用和共享哪些个人信息。",
          delete: "<term>删除权</term>：要求删除我们保存的关于你的个人信息。",
          correct: "<term>更正权</term>：要求更正不准确的个人信息。",
          optOut: "<term>拒绝权</term>：拒绝出售或共享你的个人信息。我们不会出售这些信息。",
          nonDiscrimination: "<term>不受歧视权</term>：行使这些权利绝不会改变你获得的服务。",
        },
        contact: {
          title: "联系我们",
          text: "对本政策或你的数据有疑问？请写信至 {email}。",
        },
      },
      terms: {
        metaTitle: "服务条款 — Quvo",
        description: "使用 Quvo 的条款：你的账户、你的内容、可接受的使用方式，以及对 AI 回答应有的预期。",
        title: "服务条款",
        updated: "最后更新：2026 年 12 月 1 日",
        s1: {
          title: "1. 使用 Quvo",
          text: "使用 Quvo 即表示你同意这些条款。你必须年满 13 岁，并对你的账户及其中发生的一切负责。",
        },
        s2: {
          title: "2. 你的内容",
          text: "你说的话、输入的内容和上传的文件仍归你所有。你仅允许我们为替你运行 Quvo 而处理这些内容。",
        },
        s3: {
          title: "3. 可接受的使用",
          text: "不得利用 Quvo 违反法律、伤害或骚扰他人、发送垃圾信息，或侵入不属于你的账户或系统。",
        },
        s4: {
          title: "4. AI 回答",
          text: "Quvo 的回答来自 AI 模型，可能有误。请核实任何重要内容，不要仅凭 Quvo 做出医疗、法律或财务决定。",
        },
        s5: {
          title: "5. 可用性与变更",
          text: "我们努力保持 Quvo 可用，但无法保证它永不中断。我们可能会更改 Quvo 和这些条款；如有重要变更，我们会在应用内告知你。",
        },
        s6: {
          title: "6. 终止",
          text: "你可以随时停止使用 Quvo 并删除你的账户。对于违反这些条款的账户，我们可能会暂停其使用。",
        },
        s7: {
          title: "7. 联系我们",
          text: "对这些条款有疑问？请写信至 {email}。",
        },
      },
    },
  },
);
