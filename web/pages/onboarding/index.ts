// What other folders may use of the first-run wizard: the component, loaded lazily by the root layout.
export { default } from "./OnboardingWizard";
