// The support page: how to reach a person, the common questions and the legal pages at its foot.
import { Link } from "react-router";
import { useTranslator } from "../../i18n";
import { MailLink, SiteHead, SitePage, SiteSection, siteSettings } from "../shared";

const kCommonQuestions = 4;
const footLinkClass = "text-zinc-400 underline-offset-4 hover:text-white hover:underline";

export default function SupportPage() {
  const t = useTranslator("support");
  // Every "{email}" in these texts is the support address, as a mail link.
  const mail = { email: <MailLink address={siteSettings.supportEmail} /> };
  return (
    <SitePage back={t("back")}>
      <SiteHead title={t("title")} description={t("description")} path="/support" />
      <h1 className="text-4xl font-light tracking-tight">{t("heading")}</h1>
      <SiteSection title={t("contactTitle")}>
        <p>{t.rich("contactBody", mail)}</p>
      </SiteSection>
      <SiteSection title={t("commonTitle")}>
        <dl className="flex flex-col gap-5">
          {Array.from({ length: kCommonQuestions }, (_, index) => (
            <div key={index} className="flex flex-col gap-1">
              <dt className="font-medium text-white">{t(`common.q${index + 1}`)}</dt>
              <dd>{t.rich(`common.a${index + 1}`, mail)}</dd>
            </div>
          ))}
        </dl>
      </SiteSection>
      <footer className="flex gap-6 border-t border-white/10 pt-6 text-sm">
        <Link to="/legal/privacy" className={footLinkClass}>
          {t("privacy")}
        </Link>
        <Link to="/legal/terms" className={footLinkClass}>
          {t("terms")}
        </Link>
      </footer>
    </SitePage>
  );
}
