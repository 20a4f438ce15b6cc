// Texts of the profile's share dialog: the QR image of the referral link.
import { defineNamespace } from "../../defineNamespace";

export const profileQr = defineNamespace(
  {
    title: "Your Quvo Profile",
    imageAlt: "Profile QR code",
    copy: "Copy Link",
    copied: "Copied!",
    close: "Close",
  },
  {
    ar: {
      title: "ملفك الشخصي على Quvo",
      imageAlt: "رمز QR للملف الشخصي",
      copy: "نسخ الرابط",
      copied: "تم النسخ!",
      close: "إغلاق",
    },
    de: {
      title: "Dein Quvo-Profil",
      imageAlt: "QR-Code des Profils",
      copy: "Link kopieren",
      copied: "Kopiert!",
      close: "Schließen",
    },
    es: {
      title: "Tu perfil de Quvo",
      imageAlt: "Código QR del perfil",
      copy: "Copiar enlace",
      copied: "¡Copiado!",
      close: "Cerrar",
    },
    fr: {
      title: "Votre profil Quvo",
      imageAlt: "QR code du profil",
      copy: "Copier le lien",
      copied: "Copié !",
      close: "Fermer",
    },
    hi: {
      title: "आपकी Quvo प्रोफ़ाइल",
      imageAlt: "प्रोफ़ाइल QR कोड",
      copy: "लिंक कॉपी करें",
      copied: "कॉपी हो गया!",
      close: "बंद करें",
    },
    it: {
      title: "Il tuo profilo Quvo",
      imageAlt: "Codice QR del profilo",
      copy: "Copia link",
      copied: "Copiato!",
      close: "Chiudi",
    },
    ja: {
      title: "あなたの Quvo プロフィール",
      imageAlt: "プロフィールの QR コード",
      copy: "リンクをコピー",
      copied: "コピーしました!",
      close: "閉じる",
    },
    ko: {
      title: "내 Quvo 프로필",
      imageAlt: "프로필 QR 코드",
      copy: "링크 복사",
      copied: "복사했습니다!",
      close: "닫기",
    },
    pt: {
      title: "Seu perfil no Quvo",
      imageAlt: "QR code do perfil",
      copy: "Copiar link",
      copied: "Copiado!",
      close: "Fechar",
    },
    zh: {
      title: "你的 Quvo 个人资料",
      imageAlt: "个人资料二维码",
      copy: "复制链接",
      copied: "已复制!",
      close: "关闭",
    },
  },
);
