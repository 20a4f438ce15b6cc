// The staff wallet console at "/admin/wallet": the ledger wallet's cash actions, the identity tab and
// the offline-payment simulator.
import { useState } from "react";
import { Helmet } from "react-helmet-async";
import { useTranslator } from "../../i18n";
import { PageColumn, PageTabs, Placeholder } from "../shared";
import { ConsoleCash } from "./console";
import { IdentityTab } from "./identity";
import { useLedgerWallet } from "./ledger";

export default function AdminWalletPage() {
  const t = useTranslator("adminWallet");
  const ledger = useLedgerWallet();
  const [tab, setTab] = useState("cash");
  return (
    <PageColumn title={t("title")} subtitle={t("subtitle")}>
      <Helmet>
        <title>{t("pageTitle")}</title>
      </Helmet>
      {ledger.loading ? (
        <div role="status" aria-label={t("loadingWallet")} className="flex flex-col gap-3">
          <p className="text-sm text-zinc-500">{t("loadingWallet")}</p>
          <Placeholder className="h-32" />
        </div>
      ) : (
        <>
          {ledger.failure !== null ? (
            <p role="alert" className="rounded-2xl border border-red-900/60 bg-red-950/40 p-3 text-sm text-red-200">
              {ledger.failure.kind === "status" ? t("loadError", { msg: ledger.failure.message }) : t("loadFailed")}
            </p>
          ) : null}
          <PageTabs tabs={[{ id: "cash", label: t("cash") }, { id: "identity", label: t("identity") }]} active={tab} onChange={setTab} />
          {tab === "cash" ? <ConsoleCash ledger={ledger} /> : <IdentityTab />}
        </>
      )}
    </PageColumn>
  );
}
