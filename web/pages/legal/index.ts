// What other folders may use of the legal pages: their route components, for the route table.
export { default as PrivacyPage } from "./PrivacyPage";
export { default as TermsPage } from "./TermsPage";
