// Texts of the first-run tour: a title and a text per step, and its three buttons.
import { defineNamespace } from "../../defineNamespace";

export const walkthrough = defineNamespace(
  {
    orb: {
      title: "This is Quvo",
      text: "10,000 particles of light that breathe, morph, and respond to you. Ask her to become anything.",
    },
    wake: {
      title: "Wake her up",
      text: "Tap the button to start. The white dot means she is ready to listen. Speak, and she will respond when you pause.",
    },
    controls: {
      title: "Your controls",
      text: "Mute your mic, hide the transcript, send a photo, share your screen, capture a meeting, or attach a file.",
    },
    keys: {
      title: "Keyboard shortcuts",
      text: "Press M to mute. Hold Space to jump in while Quvo is speaking. On desktop, Alt+Space opens Quvo from anywhere.",
    },
    account: {
      title: "Your account",
      text: "Tap the dot at the top right to open your profile, health data, documents and account settings.",
      signedOut: "Sign in at the top right to keep your profile, health data, documents and account settings.",
    },
    next: "Next",
    skip: "Skip",
    go: "Go",
  },
  {
    ar: {
      orb: { title: "هذه Quvo", text: "10,000 جسيم من الضوء تتنفس وتتحوّل وتستجيب لك. اطلب منها أن تصبح أي شيء." },
      wake: { title: "أيقظها", text: "اضغط على الزر للبدء. النقطة البيضاء تعني أنها مستعدة للاستماع. تحدّث، وستردّ عندما تتوقف." },
      controls: {
        title: "عناصر التحكم",
        text: "اكتم الميكروفون، أو أخفِ النص المكتوب، أو أرسل صورة، أو شارك شاشتك، أو سجّل اجتماعًا، أو أرفق ملفًا.",
      },
      keys: {
        title: "اختصارات لوحة المفاتيح",
        text: "اضغط M لكتم الصوت. اضغط مطولًا على مفتاح المسافة لتتدخل بينما تتحدث Quvo. على سطح المكتب، يفتح Alt+Space تطبيق Quvo من أي مكان.",
      },
      account: {
        title: "حسابك",
        text: "اضغط على النقطة في أعلى اليسار لفتح ملفك الشخصي وبياناتك الصحية ومستنداتك وإعدادات حسابك.",
        signedOut: "سجّل الدخول في أعلى اليسار لتحتفظ بملفك الشخصي وبياناتك الصحية ومستنداتك وإعدادات حسابك.",
      },
      next: "التالي",
      skip: "تخطَّ",
      go: "انطلق",
    },
    de: {
      orb: { title: "Das ist Quvo", text: "10.000 Lichtteilchen, die atmen, sich verwandeln und auf dich reagieren. Bitte sie, zu allem Möglichen zu werden." },
      wake: {
        title: "Weck sie auf",
        text: "Tippe auf die Taste, um zu beginnen. Der weiße Punkt bedeutet, dass sie bereit ist zuzuhören. Sprich, und sie antwortet, sobald du eine Pause machst.",
      },
      controls: {
        title: "Deine Steuerung",
        text: "Schalte dein Mikrofon stumm, blende das Transkript aus, sende ein Foto, teile deinen Bildschirm, zeichne ein Meeting auf oder hänge eine Datei an.",
      },
      keys: {
        title: "Tastenkürzel",
        text: "Drücke M zum Stummschalten. Halte die Leertaste gedrückt, um dich einzuschalten, während Quvo spricht. Auf dem Desktop öffnet Alt+Leertaste Quvo von überall.",
      },
      account: {
        title: "Dein Konto",
        text: "Tippe oben rechts auf den Punkt, um dein Profil, deine Gesundheitsdaten, Dokumente und Kontoeinstellungen zu öffnen.",
        signedOut: "Melde dich oben rechts an, um dein Profil, deine Gesundheitsdaten, Dokumente und Kontoeinstellungen zu behalten.",
      },
      next: "Weiter",
      skip: "Überspringen",
      go: "Los",
    },
    es: {
      orb: { title: "Esta es Quvo", text: "10.000 partículas de luz que respiran, se transforman y te responden. Pídele que se convierta en lo que quieras." },
      wake: {
        title: "Despiértala",
        text: "Toca el botón para empezar. El punto blanco significa que está lista para escuchar. Habla y te responderá cuando hagas una pausa.",
      },
      controls: {
        title: "Tus controles",
        text: "Silencia tu micrófono, oculta la transcripción, envía una foto, comparte tu pantalla, graba una reunión o adjunta un archivo.",
      },
      keys: {
        title: "Atajos de teclado",
        text: "Pulsa M para silenciar. Mantén pulsada la barra espaciadora para intervenir mientras Quvo habla. En el escritorio, Alt+Espacio abre Quvo desde cualquier lugar.",
      },
      account: {
        title: "Tu cuenta",
        text: "Toca el punto de arriba a la derecha para abrir tu perfil, tus datos de salud, tus documentos y los ajustes de tu cuenta.",
        signedOut: "Inicia sesión arriba a la derecha para conservar tu perfil, tus datos de salud, tus documentos y los ajustes de tu cuenta.",
      },
      next: "Siguiente",
      skip: "Omitir",
      go: "Vamos",
    },
    fr: {
      orb: { title: "Voici Quvo", text: "10 000 particules de lumière qui respirent, se transforment et vous répondent. Demandez-lui de devenir ce que vous voulez." },
      wake: {
        title: "Réveillez-la",
        text: "Touchez le bouton pour commencer. Le point blanc signifie qu’elle est prête à écouter. Parlez, et elle répondra dès que vous marquerez une pause.",
      },
      controls: {
        title: "Vos commandes",
        text: "Coupez votre micro, masquez la transcription, envoyez une photo, partagez votre écran, enregistrez une réunion ou joignez un fichier.",
      },
      keys: {
        title: "Raccourcis clavier",
        text: "Appuyez sur M pour couper le micro. Maintenez Espace pour intervenir pendant que Quvo parle. Sur ordinateur, Alt+Espace ouvre Quvo depuis n’importe où.",
      },
      account: {
        title: "Votre compte",
        text: "Touchez le point en haut à droite pour ouvrir votre profil, vos données de santé, vos documents et les réglages de votre compte.",
        signedOut: "Connectez-vous en haut à droite pour conserver votre profil, vos données de santé, vos documents et les réglages de votre compte.",
      },
      next: "Suivant",
      skip: "Passer",
      go: "C’est parti",
    },
    hi: {
      orb: { title: "यह Quvo है", text: "रोशनी के 10,000 कण जो साँस लेते हैं, रूप बदलते हैं और आपको जवाब देते हैं। उससे कुछ भी बनने को कहें।" },
      wake: {
        title: "उसे जगाएँ",
        text: "शुरू करने के लिए बटन पर टैप करें। सफ़ेद बिंदु का मतलब है कि वह सुनने के लिए तैयार है। बोलें, और जब आप रुकेंगे तो वह जवाब देगी।",
      },
      controls: {
        title: "आपके नियंत्रण",
        text: "अपना माइक म्यूट करें, ट्रांसक्रिप्ट छिपाएँ, फ़ोटो भेजें, अपनी स्क्रीन शेयर करें, मीटिंग रिकॉर्ड करें या फ़ाइल अटैच करें।",
      },
      keys: {
        title: "कीबोर्ड शॉर्टकट",
        text: "म्यूट करने के लिए M दबाएँ। Quvo के बोलते समय बीच में आने के लिए Space दबाए रखें। डेस्कटॉप पर Alt+Space कहीं से भी Quvo खोलता है।",
      },
      account: {
        title: "आपका खाता",
        text: "अपनी प्रोफ़ाइल, स्वास्थ्य डेटा, दस्तावेज़ और खाता सेटिंग खोलने के लिए ऊपर दाईं ओर के बिंदु पर टैप करें।",
        signedOut: "अपनी प्रोफ़ाइल, स्वास्थ्य डेटा, दस्तावेज़ और खाता सेटिंग सहेजे रखने के लिए ऊपर दाईं ओर साइन इन करें।",
      },
      next: "आगे",
      skip: "छोड़ें",
      go: "शुरू करें",
    },
    it: {
      orb: { title: "Questa è Quvo", text: "10.000 particelle di luce che respirano, si trasformano e ti rispondono. Chiedile di diventare qualsiasi cosa." },
      wake: {
        title: "Svegliala",
        text: "Tocca il pulsante per iniziare. Il punto bianco indica che è pronta ad ascoltare. Parla e ti risponderà quando fai una pausa.",
      },
      controls: {
        title: "I tuoi controlli",
        text: "Disattiva il microfono, nascondi la trascrizione, invia una foto, condividi lo schermo, registra una riunione o allega un file.",
      },
      keys: {
        title: "Scorciatoie da tastiera",
        text: "Premi M per disattivare il microfono. Tieni premuto Spazio per intervenire mentre Quvo parla. Sul desktop, Alt+Spazio apre Quvo da qualsiasi punto.",
      },
      account: {
        title: "Il tuo account",
        text: "Tocca il punto in alto a destra per aprire il profilo, i dati sulla salute, i documenti e le impostazioni dell’account.",
        signedOut: "Accedi in alto a destra per conservare il profilo, i dati sulla salute, i documenti e le impostazioni dell’account.",
      },
      next: "Avanti",
      skip: "Salta",
      go: "Via",
    },
    ja: {
      orb: { title: "これが Quvo です", text: "呼吸し、姿を変え、あなたに応える 10,000 個の光の粒子。どんな姿にでもなるよう頼んでみてください。" },
      wake: {
        title: "彼女を起こしましょう",
        text: "ボタンをタップして始めます。白い点は聞く準備ができている合図です。話しかけると、あなたが話し終えたところで応えます。",
      },
      controls: { title: "コントロール", text: "マイクのミュート、文字起こしの非表示、写真の送信、画面の共有、会議の記録、ファイルの添付ができます。" },
      keys: {
        title: "キーボードショートカット",
        text: "M キーでミュートします。Quvo が話している間に割り込むには Space キーを押し続けてください。デスクトップでは Alt+Space でどこからでも Quvo を開けます。",
      },
      account: {
        title: "アカウント",
        text: "右上の点をタップすると、プロフィール、健康データ、ドキュメント、アカウント設定を開けます。",
        signedOut: "右上からサインインすると、プロフィール、健康データ、ドキュメント、アカウント設定を保存できます。",
      },
      next: "次へ",
      skip: "スキップ",
      go: "始める",
    },
    ko: {
      orb: { title: "Quvo를 소개합니다", text: "숨 쉬고, 모양을 바꾸고, 당신에게 반응하는 10,000개의 빛 입자입니다. 무엇이든 되어 달라고 요청해 보세요." },
      wake: {
        title: "깨워 보세요",
        text: "버튼을 탭하여 시작하세요. 흰 점은 들을 준비가 되었다는 뜻입니다. 말씀하시면 잠시 멈출 때 대답합니다.",
      },
      controls: {
        title: "컨트롤",
        text: "마이크를 음소거하거나, 대화 기록을 숨기거나, 사진을 보내거나, 화면을 공유하거나, 회의를 기록하거나, 파일을 첨부할 수 있습니다.",
      },
      keys: {
        title: "키보드 단축키",
        text: "M을 눌러 음소거하세요. Quvo가 말하는 중에 끼어들려면 Space를 길게 누르세요. 데스크톱에서는 Alt+Space로 어디서든 Quvo를 열 수 있습니다.",
      },
      account: {
        title: "내 계정",
        text: "오른쪽 위의 점을 탭하면 프로필, 건강 데이터, 문서, 계정 설정을 열 수 있습니다.",
        signedOut: "오른쪽 위에서 로그인하면 프로필, 건강 데이터, 문서, 계정 설정을 보관할 수 있습니다.",
      },
      next: "다음",
      skip: "건너뛰기",
      go: "시작",
    },
    pt: {
      orb: { title: "Esta é a Quvo", text: "10.000 partículas de luz que respiram, se transformam e respondem a você. Peça para ela virar o que quiser." },
      wake: {
        title: "Desperte-a",
        text: "Toque no botão para começar. O ponto branco indica que ela está pronta para ouvir. Fale, e ela responderá quando você fizer uma pausa.",
      },
      controls: {
        title: "Seus controles",
        text: "Silencie o microfone, oculte a transcrição, envie uma foto, compartilhe sua tela, grave uma reunião ou anexe um arquivo.",
      },
      keys: {
        title: "Atalhos de teclado",
        text: "Pressione M para silenciar. Segure Espaço para entrar na conversa enquanto a Quvo fala. No computador, Alt+Espaço abre a Quvo de qualquer lugar.",
      },
      account: {
        title: "Sua conta",
        text: "Toque no ponto no canto superior direito para abrir seu perfil, dados de saúde, documentos e configurações da conta.",
        signedOut: "Entre no canto superior direito para guardar seu perfil, dados de saúde, documentos e configurações da conta.",
      },
      next: "Próximo",
      skip: "Pular",
      go: "Vamos lá",
    },
    zh: {
      orb: { title: "这就是 Quvo", text: "10,000 个光粒子，会呼吸、会变形，也会回应你。让她变成任何东西吧。" },
      wake: { title: "唤醒她", text: "点按按钮即可开始。白点表示她已准备好聆听。说话吧，你停顿时她就会回应。" },
      controls: { title: "你的控制项", text: "将麦克风静音、隐藏文字记录、发送照片、共享屏幕、记录会议或附加文件。" },
      keys: { title: "键盘快捷键", text: "按 M 静音。在 Quvo 说话时按住空格键即可插话。在桌面端，Alt+空格键可在任何地方打开 Quvo。" },
      account: {
        title: "你的账户",
        text: "点按右上角的圆点，即可打开个人资料、健康数据、文档和账户设置。",
        signedOut: "在右上角登录，即可保存你的个人资料、健康数据、文档和账户设置。",
      },
      next: "下一步",
      skip: "跳过",
      go: "开始",
    },
  },
);
