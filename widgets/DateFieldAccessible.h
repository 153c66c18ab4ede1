#pragma once
// What a screen reader reads of the date field: an editable text whose value is the date as the
// field shows it (the sections typed so far), named by its label like any field, with the
// reason it is no date as its description. The field announces each change of its text.

class QAccessibleInterface;
class QObject;
class QString;

namespace vantrel {

// The accessible interface of a DateField; installed once as a factory.
QAccessibleInterface* DateFieldAccessibleFactory(const QString& className, QObject* object);

} // namespace vantrel
