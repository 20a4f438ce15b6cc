// Texts of the notice that this device's history was started afresh after its store was found damaged.
import { defineNamespace } from "../defineNamespace";

export const storeReset = defineNamespace(
  {
    title: "This device’s history was reset",
    body: "The conversations and memory kept on this computer were damaged and could not be read, so a fresh store was started. What you say from now on is kept as before.",
    dismiss: "Got it",
  },
  {
    ar: {
      title: "أُعيد ضبط السجل على هذا الجهاز",
      body: "تلفت المحادثات والذاكرة المحفوظة على هذا الحاسوب ولم تعد قابلة للقراءة، فبدأنا مخزنًا جديدًا. ما تقوله من الآن فصاعدًا يُحفظ كالمعتاد.",
      dismiss: "حسنًا",
    },
    de: {
      title: "Der Verlauf auf diesem Gerät wurde zurückgesetzt",
      body: "Die auf diesem Computer gespeicherten Gespräche und Erinnerungen waren beschädigt und nicht mehr lesbar, daher wurde ein neuer Speicher angelegt. Was du ab jetzt sagst, wird wie gewohnt gespeichert.",
      dismiss: "Verstanden",
    },
    es: {
      title: "Se restableció el historial de este dispositivo",
      body: "Las conversaciones y la memoria guardadas en este ordenador estaban dañadas y no se podían leer, así que se creó un almacén nuevo. Lo que digas a partir de ahora se guarda como siempre.",
      dismiss: "Entendido",
    },
    fr: {
      title: "L’historique de cet appareil a été réinitialisé",
      body: "Les conversations et la mémoire conservées sur cet ordinateur étaient endommagées et illisibles ; un nouvel espace de stockage a donc été créé. Ce que vous dites à partir de maintenant est conservé comme avant.",
      dismiss: "Compris",
    },
    hi: {
      title: "इस डिवाइस का इतिहास रीसेट कर दिया गया",
      body: "इस कंप्यूटर पर रखी बातचीत और मेमोरी खराब हो गई थी और पढ़ी नहीं जा सकी, इसलिए एक नया स्टोर शुरू किया गया। अब से आप जो कहेंगे, वह पहले की तरह सहेजा जाएगा।",
      dismiss: "समझ गया",
    },
    it: {
      title: "La cronologia di questo dispositivo è stata azzerata",
      body: "Le conversazioni e la memoria salvate su questo computer erano danneggiate e non si potevano leggere, quindi è stato creato un nuovo archivio. Quello che dici da ora in poi viene salvato come sempre.",
      dismiss: "Ho capito",
    },
    ja: {
      title: "このデバイスの履歴はリセットされました",
      body: "このコンピューターに保存されていた会話とメモリーが破損して読み取れなかったため、新しい保存領域を作成しました。これから話す内容はこれまでどおり保存されます。",
      dismiss: "わかりました",
    },
    ko: {
      title: "이 기기의 기록이 초기화되었습니다",
      body: "이 컴퓨터에 저장된 대화와 메모리가 손상되어 읽을 수 없었기 때문에 새 저장소를 만들었습니다. 지금부터 말씀하시는 내용은 이전처럼 저장됩니다.",
      dismiss: "확인",
    },
    pt: {
      title: "O histórico deste dispositivo foi redefinido",
      body: "As conversas e a memória guardadas neste computador estavam danificadas e não podiam ser lidas, então um novo armazenamento foi criado. O que você disser a partir de agora é guardado como antes.",
      dismiss: "Entendi",
    },
    zh: {
      title: "此设备上的历史记录已重置",
      body: "此电脑上保存的对话和记忆已损坏，无法读取，因此已新建一个存储。从现在起你说的内容会照常保存。",
      dismiss: "知道了",
    },
  },
);
