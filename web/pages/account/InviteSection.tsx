// "Invite": the person's referral link, to copy and share; gone when there is none.
import { useTranslator } from "../../i18n";
import { CopyButton, useReferralLink } from "../shared";
import { AccountSection } from "./AccountSection";
import { fieldClass, noteClass, quietButtonClass } from "./accountStyles";

export function InviteSection() {
  const t = useTranslator("account");
  const link = useReferralLink();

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
          <CopyButton text={link} label={t("invite.copy")} copiedLabel={t("invite.copied")} className={`shrink-0 ${quietButtonClass}`} />
        </div>
      )}
      <p className={noteClass}>{t("invite.note")}</p>
    </AccountSection>
  );
}
