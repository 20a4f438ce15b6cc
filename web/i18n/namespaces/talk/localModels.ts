// Texts of the on-device models: each catalogue model's one-line description, by model.
import { defineNamespace } from "../../defineNamespace";

export const localModels = defineNamespace(
  {
    blurb: {
      llama32OneB: "Fast, private on-device model. Runs on phones and low-end devices.",
    },
  },
  {
    ar: { blurb: { llama32OneB: "نموذج سريع وخاص يعمل على الجهاز. يعمل على الهواتف والأجهزة محدودة الإمكانات." } },
    de: { blurb: { llama32OneB: "Schnelles, privates Modell direkt auf dem Gerät. Läuft auf Handys und schwächeren Geräten." } },
    es: { blurb: { llama32OneB: "Modelo rápido y privado en el dispositivo. Funciona en móviles y equipos modestos." } },
    fr: { blurb: { llama32OneB: "Modèle rapide et privé sur l'appareil. Fonctionne sur les téléphones et les appareils modestes." } },
    hi: { blurb: { llama32OneB: "तेज़, निजी, डिवाइस पर चलने वाला मॉडल। फ़ोन और कम क्षमता वाले डिवाइस पर भी चलता है।" } },
    it: { blurb: { llama32OneB: "Modello rapido e privato sul dispositivo. Funziona su telefoni e dispositivi poco potenti." } },
    ja: { blurb: { llama32OneB: "高速でプライベートなオンデバイスモデルです。スマートフォンや低スペックの端末でも動作します。" } },
    ko: { blurb: { llama32OneB: "빠르고 안전한 온디바이스 모델입니다. 휴대폰과 저사양 기기에서도 실행됩니다." } },
    pt: { blurb: { llama32OneB: "Modelo rápido e privado no dispositivo. Funciona em celulares e aparelhos mais simples." } },
    zh: { blurb: { llama32OneB: "快速、私密的端侧模型。可在手机和低配设备上运行。" } },
  },
);
