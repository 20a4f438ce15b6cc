// Texts of the full-screen QR scanner that the wallet pages share.
import { defineNamespace } from "../../defineNamespace";

export const qrScanner = defineNamespace(
  {
    title: "QR scanner",
    cameraFailed: "Couldn't open the camera. Check camera permission in Settings.",
    pointAt: "Point at a Quvo QR code",
    cancel: "Cancel",
  },
  {
    ar: { title: "ماسح رمز QR", cameraFailed: "تعذّر فتح الكاميرا. تحقّق من إذن الكاميرا في الإعدادات.", pointAt: "وجّه الكاميرا نحو رمز QR من Quvo", cancel: "إلغاء" },
    de: { title: "QR-Scanner", cameraFailed: "Die Kamera ließ sich nicht öffnen. Prüfe die Kameraberechtigung in den Einstellungen.", pointAt: "Richte die Kamera auf einen Quvo-QR-Code", cancel: "Abbrechen" },
    es: { title: "Escáner QR", cameraFailed: "No se pudo abrir la cámara. Revisa el permiso de la cámara en Ajustes.", pointAt: "Apunta a un código QR de Quvo", cancel: "Cancelar" },
    fr: { title: "Lecteur de QR code", cameraFailed: "Impossible d'ouvrir la caméra. Vérifiez l'autorisation de la caméra dans les Réglages.", pointAt: "Visez un QR code Quvo", cancel: "Annuler" },
    hi: { title: "QR स्कैनर", cameraFailed: "कैमरा नहीं खुल सका। सेटिंग्स में कैमरे की अनुमति जाँचें।", pointAt: "कैमरे को Quvo QR कोड की ओर रखें", cancel: "रद्द करें" },
    it: { title: "Scanner QR", cameraFailed: "Impossibile aprire la fotocamera. Controlla il permesso della fotocamera nelle Impostazioni.", pointAt: "Inquadra un codice QR di Quvo", cancel: "Annulla" },
    ja: { title: "QRスキャナー", cameraFailed: "カメラを起動できませんでした。設定でカメラの許可を確認してください。", pointAt: "QuvoのQRコードにかざしてください", cancel: "キャンセル" },
    ko: { title: "QR 스캐너", cameraFailed: "카메라를 열 수 없습니다. 설정에서 카메라 권한을 확인하세요.", pointAt: "Quvo QR 코드를 비춰 주세요", cancel: "취소" },
    pt: { title: "Leitor de QR", cameraFailed: "Não foi possível abrir a câmera. Verifique a permissão da câmera nos Ajustes.", pointAt: "Aponte para um código QR do Quvo", cancel: "Cancelar" },
    zh: { title: "二维码扫描", cameraFailed: "无法打开摄像头。请在设置中检查摄像头权限。", pointAt: "对准 Quvo 二维码", cancel: "取消" },
  },
);
