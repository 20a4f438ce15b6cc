// The first-run overlay: welcome, name, microphone, location and what the assistant can do.
import { useEffect, useMemo, useRef, type ReactNode } from "react";
import { useNavigate } from "react-router";
import { loadRegionTables, type RegionTables } from "../../civic";
import { ModalDialog } from "../../dialog";
import { useTranslator, type Translator } from "../../i18n";
import type { NamedPlace } from "./stateNames";
import { onboardingSeams as defaultSeams, type OnboardingSeams } from "./onboardingSeams";
import { useWizard, type Wizard } from "./useWizard";
import { flowSteps } from "./wizardSteps";
import { reportDropped } from "../../logging";

const kFocusNameMs = 220;

export interface OnboardingWizardProps {
  onClose: () => void;
  seams?: OnboardingSeams;
  loadLists?: () => Promise<RegionTables>;
}

const primary = "w-full rounded-full bg-white px-5 py-3 text-sm font-medium text-black hover:bg-zinc-200 disabled:opacity-40";
const select = "w-full rounded-xl border border-white/10 bg-zinc-950 px-3 py-2 text-sm text-white focus:border-white/30 focus:outline-none";

function Heading({ title, text }: { title: string; text?: string }) {
  return (
    <div className="flex flex-col gap-2 text-center">
      <h1 className="text-2xl font-light tracking-tight text-white">{title}</h1>
      {text ? <p className="text-sm leading-relaxed text-zinc-400">{text}</p> : null}
    </div>
  );
}

function NameStep({ wizard, t }: { wizard: Wizard; t: Translator }) {
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => {
    const timer = setTimeout(() => field.current?.focus(), kFocusNameMs);
    return () => clearTimeout(timer);
  }, []);
  const blank = wizard.name.trim() === "";
  return (
    <>
      <Heading title={t("nameTitle")} />
      <input
        ref={field}
        value={wizard.name}
        onChange={(event) => wizard.setName(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === "Enter" && !blank) wizard.saveName();
        }}
        placeholder={t("namePlaceholder")}
        aria-label={t("namePlaceholder")}
        className={`${select} py-3 text-center text-base`}
      />
      <button type="button" onClick={wizard.saveName} disabled={blank} className={primary}>
        {t("continue")}
      </button>
    </>
  );
}

// The first option, valued "", names the list and stands for no choice.
function PlaceSelect({ label, value, onChange, options }: { label: string; value: string; onChange: (value: string) => void; options: readonly NamedPlace[] }) {
  return (
    <select aria-label={label} value={value} onChange={(event) => onChange(event.target.value)} className={select}>
      <option value="">{label}</option>
      {/* A state can hold two towns of one name. */}
      {options.map((option, index) => (
        <option key={`${option.isoCode}-${index}`} value={option.isoCode}>
          {option.name}
        </option>
      ))}
    </select>
  );
}

function LocationStep({ wizard, t }: { wizard: Wizard; t: Translator }) {
  const { lists } = wizard;
  const countries = useMemo(() => lists?.countries() ?? [], [lists]);
  const states = useMemo(() => lists?.statesOf(wizard.country) ?? [], [lists, wizard.country]);
  const cities = useMemo(
    () => (lists === null || wizard.state === "" ? [] : lists.citiesOf(wizard.country, wizard.state)),
    [lists, wizard.country, wizard.state],
  );
  return (
    <>
      <Heading title={t("locationTitle")} text={t("locationText")} />
      <div className="flex w-full flex-col gap-3">
        <PlaceSelect label={t("country")} value={wizard.country} onChange={wizard.chooseCountry} options={countries} />
        {states.length > 0 ? <PlaceSelect label={t("state")} value={wizard.state} onChange={wizard.chooseState} options={states} /> : null}
        {cities.length > 0 ? (
          <PlaceSelect label={t("city")} value={wizard.city} onChange={wizard.setCity} options={cities.map((city) => ({ isoCode: city, name: city }))} />
        ) : null}
      </div>
      <button type="button" onClick={wizard.saveLocation} disabled={lists === null} className={primary}>
        {t("continue")}
      </button>
      <button type="button" onClick={wizard.skipLocation} className="text-sm text-zinc-400 hover:text-white">
        {t("skipForNow")}
      </button>
    </>
  );
}

function Badge({ children, className }: { children: ReactNode; className: string }) {
  return <div className={`mx-auto flex size-20 items-center justify-center rounded-full text-4xl ${className}`}>{children}</div>;
}

function StepContent({ wizard, finish, t }: { wizard: Wizard; finish: () => void; t: Translator }) {
  switch (wizard.step) {
    case 1:
      return (
        <>
          <img src="/quvo-logo.svg" alt="Quvo" className="mx-auto h-12" />
          <Heading title={t("welcomeTitle")} text={t("welcomeText")} />
          <button type="button" onClick={wizard.start} className={primary}>
            {t("getStarted")}
          </button>
        </>
      );
    case 2:
      return <NameStep wizard={wizard} t={t} />;
    case 3:
      return (
        <>
          <Badge className="bg-white/5">
            <svg viewBox="0 0 24 24" className="size-10 fill-none stroke-white" strokeWidth="1.5" aria-hidden="true">
              <rect x="9" y="3" width="6" height="11" rx="3" />
              <path d="M5 11a7 7 0 0 0 14 0M12 18v3M8 21h8" strokeLinecap="round" />
            </svg>
          </Badge>
          <Heading title={t("micTitle")} text={t("micText")} />
          {wizard.micError ? (
            <p role="alert" className="text-center text-sm text-red-400">
              {t("micError")}
            </p>
          ) : null}
          <button type="button" onClick={wizard.requestMicrophone} disabled={wizard.micBusy} className={primary}>
            {wizard.micBusy ? t("requesting") : t("continue")}
          </button>
        </>
      );
    case 4:
      return <LocationStep wizard={wizard} t={t} />;
    case 5:
      return (
        <>
          <Badge className="bg-emerald-500/15 text-emerald-400">✓</Badge>
          <Heading title={t("doneTitle")} />
          <ul className="flex w-full flex-col gap-3 text-sm text-zinc-300">
            {[
              ["🎙️", "talk"],
              ["🧠", "remember"],
              ["🛠️", "tools"],
            ].map(([icon, key]) => (
              <li key={key} className="flex items-center gap-3 rounded-xl border border-white/10 px-4 py-3">
                <span aria-hidden="true" className="text-xl">
                  {icon}
                </span>
                {t(key!)}
              </li>
            ))}
          </ul>
          <button type="button" onClick={finish} className={primary}>
            {t("letsGo")}
          </button>
        </>
      );
  }
}

export default function OnboardingWizard({ onClose, seams = defaultSeams, loadLists = loadRegionTables }: OnboardingWizardProps) {
  const t = useTranslator("onboarding");
  const navigate = useNavigate();
  const wizard = useWizard(seams, loadLists);
  const steps = flowSteps(wizard.hasName);

  const close = async () => {
    await seams.markDone().catch(reportDropped("OnboardingWizard: markDone"));
    onClose();
  };
  const finish = () => {
    close()
      .then(() => navigate("/talk"))
      .catch(reportDropped("OnboardingWizard: close"));
  };
  const skip = () => {
    close().catch(reportDropped("OnboardingWizard: close"));
  };

  return (
    <ModalDialog
      label={t("welcomeTitle")}
      onClose={skip}
      closesOnOutside={false}
      layerClassName="z-50 bg-black"
      className="flex h-full w-full flex-col text-white"
    >
      <div className="flex items-center justify-between px-6 py-4">
        {wizard.step > 1 ? (
          <button type="button" onClick={wizard.back} className="text-sm text-zinc-400 hover:text-white">
            {t("back")}
          </button>
        ) : (
          <span />
        )}
        <button type="button" onClick={skip} aria-label={t("skipSetup")} className="text-sm text-zinc-400 hover:text-white">
          {t("skip")}
        </button>
      </div>
      <div className="flex flex-1 items-center justify-center px-6">
        <div
          className={`flex w-full max-w-sm flex-col items-center gap-6 transition-opacity duration-200 ${wizard.visible ? "opacity-100" : "opacity-0"}`}
        >
          <StepContent wizard={wizard} finish={finish} t={t} />
        </div>
      </div>
      <div className="flex justify-center gap-2 pb-8" role="img" aria-label={t("progress", { current: steps.indexOf(wizard.step) + 1, total: steps.length })}>
        {steps.map((step) => (
          <span key={step} data-step={step} className={`size-1.5 rounded-full ${step === wizard.step ? "bg-white" : "bg-[#3f3f46]"}`} />
        ))}
      </div>
    </ModalDialog>
  );
}
