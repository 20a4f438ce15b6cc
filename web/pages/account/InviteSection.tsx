// "Invite": the person's referral link, to copy and share; gone when there is none.
import { useEffect, useState } from "react";
import { useTranslator } from "../../i18n";
import { copyText, fetchReferralLink, useFlash } from "../shared";
import { AccountSection } from "./AccountSection";
import { fieldClass, noteClass, quietButtonClass } from "./accountStyles";

const copiedMs = 2000;

export function InviteSection() {
  const t = useTranslator("account");
  const [link, setLink] = useState<string | null | undefined>(undefined);
  const [copied, showCopied] = useFlash(copiedMs);

  useEffect(() => {
    let isCurrent = true;
    fetchReferralLink()
      .then((url) => isCurrent && setLink(url))
      .catch(() => isCurrent && setLink(null));
    return () => {
      isCurrent = false;
    };
  }, []);

  if (link === null) return null;
  return (
    <AccountSection title={t("sections.invite")}>
      {link === undefined ? (
        <div className="h-10 animate-pulse rounded-xl bg-white/5" aria-hidden="true" />
      ) : (
        <div className="flex gap-2">
          <input
            readOnly
            value={link}
            aria-label={t("invite.linkLabel")}
            onFocus={(event) => event.target.select()}
            className={fieldClass}
            dir="ltr"
          />
          <button
            type="button"
            onClick={() => {
              copyText(link)
                .then((isCopied) => isCopied && showCopied(true))
                .catch(() => undefined);
            }}
            className={`shrink-0 ${quietButtonClass}`}
          >
            {copied !== null ? t("invite.copied") : t("invite.copy")}
          </button>
        </div>
      )}
      <p className={noteClass}>{t("invite.note")}</p>
    </AccountSection>
  );
}
