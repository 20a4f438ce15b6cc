// The account page: everything a signed-in person can change about their account and this device.
import { useState } from "react";
import { useAccessToken, usePasskeyAvailable, type HostFacts } from "../../api";
import { useTranslator } from "../../i18n";
import { fingerprintKey } from "../../memory";
import { readKept } from "../../storage";
import { LoadFailure } from "../shared";
import { isNativeHost } from "../../native";
import { isDesktopNativeHost, isMobileNativeHost, maxTouchPoints, userAgent } from "../../platform";
import { defaultPrefs, type AccountRecords } from "./accountApi";
import { DataAccessSection } from "./dataAccess";
import { DataSection } from "./dataExport";
import { EmailSection } from "./EmailSection";
import { InviteSection } from "./InviteSection";
import { DangerSection, DevicesSection } from "./leaving";
import { NotificationsSection, useNotificationPrefs } from "./notifications";
import { PasskeysSection, usePasskeys } from "./passkeys";
import { PhoneSection, usePhoneChange } from "./phone";
import { AppearanceSection, LanguageSection, PrivacySection } from "./preferences";
import { SyncSection } from "./sync";
import { useAccountRecords } from "./useAccountRecords";

function hostFacts(): HostFacts {
  return { isNativeHost: isNativeHost(), userAgent: userAgent(), maxTouchPoints: maxTouchPoints() };
}

const unreachable: AccountRecords = { phone: null, email: null, prefs: defaultPrefs, devices: [], passkeys: [] };

// Mounted once the records are in, so each section starts from them.
function AccountSections({ records, isReachable }: { records: AccountRecords; isReachable: boolean }) {
  const [host] = useState(hostFacts);
  const hasPasskeys = usePasskeyAvailable(host);
  const [email, setEmail] = useState(records.email);
  const phone = usePhoneChange(records.phone);
  const passkeys = usePasskeys(records.passkeys, host);
  const prefs = useNotificationPrefs(records.prefs);
  const [ownFingerprint] = useState(() => readKept(fingerprintKey));
  const isMobile = isMobileNativeHost();
  const showsDataAccess = isDesktopNativeHost() || isMobile;
  return (
    <>
      <InviteSection />
      {/* Unreached, the records are unknown: no "Not set" to claim, and no preference record to save over the kept one. */}
      {isReachable ? <PhoneSection change={phone} /> : null}
      {isReachable ? <EmailSection email={email} onChanged={setEmail} /> : null}
      {hasPasskeys && isReachable ? <PasskeysSection passkeys={passkeys} /> : null}
      {isReachable ? <NotificationsSection prefs={prefs} hasEmail={email !== null} /> : null}
      {isReachable ? <DevicesSection initial={records.devices} ownFingerprint={ownFingerprint} /> : null}
      <DataSection />
      <LanguageSection />
      <AppearanceSection />
      <PrivacySection />
      {showsDataAccess ? <DataAccessSection isMobile={isMobile} /> : null}
      <SyncSection />
      <DangerSection />
    </>
  );
}

export default function AccountPage() {
  const t = useTranslator("account");
  const token = useAccessToken();
  const { load, retry } = useAccountRecords(token);
  return (
    <main className="min-h-full bg-black px-6 py-12 text-white">
      <div className="mx-auto flex w-full max-w-xl flex-col gap-6">
        <h1 className="text-2xl font-semibold">{t("title")}</h1>
        {load.kind === "loading" ? (
          <p className="text-sm text-zinc-500">{t("loading")}</p>
        ) : (
          <>
            {load.kind === "failed" ? <LoadFailure message={t("loadFailed")} onRetry={retry} /> : null}
            <AccountSections records={load.kind === "ready" ? load.value : unreachable} isReachable={load.kind === "ready"} />
          </>
        )}
      </div>
    </main>
  );
}
