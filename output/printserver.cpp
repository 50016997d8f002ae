#include "printserver.h"

#include <cups/cups.h>

#include <QStringList>

#include <initializer_list>

namespace {

// The server's status of the last request: keyword and the server's message.
QString lastStatus() {
    const QString keyword = QString::fromUtf8(ippErrorString(cupsLastError()));
    const QString message = QString::fromUtf8(cupsLastErrorString());
    return message.isEmpty() || message == keyword ? keyword : keyword + QStringLiteral(": ") + message;
}

bool failed(ipp_status_t status) {
    return status > IPP_STATUS_OK_CONFLICTING;
}

QString withDetail(const QString& reason, const QString& detail) {
    return detail.isEmpty() ? reason : reason + QStringLiteral(" (") + detail + QLatin1Char(')');
}

// One attribute as text; several values are joined by commas.
QString text(ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    QStringList values;
    for (int i = 0; attribute && i < ippGetCount(attribute); ++i) {
        const char* value = ippGetString(attribute, i, nullptr);
        if (value && qstrcmp(value, "none") != 0)
            values.append(QString::fromUtf8(value));
    }
    return values.join(QStringLiteral(", "));
}

// What the server says about the state: its message, else the reasons.
QString stateDetail(ipp_t* response, const char* message, const char* reasons) {
    const QString said = text(response, message);
    return said.isEmpty() ? text(response, reasons) : said;
}

// Asks the server for attributes of a printer or a job; nullptr (and the
// server's status in lastStatus()) when it does not answer them.
ipp_t* attributes(ipp_op_t operation, const char* uriName, const QString& resource,
                  std::initializer_list<const char*> names) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "%s",
                     resource.toUtf8().constData());
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(names.size()),
                  nullptr, names.begin());
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (response && failed(cupsLastError())) {
        ippDelete(response);
        return nullptr;
    }
    return response;
}

struct Job {
    int id = 0;
    QString title;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// This user's jobs on the queue, finished ones included.
QList<Job> jobsOn(const QString& queue) {
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    QList<Job> result;
    for (int i = 0; i < count; ++i)
        result.append({jobs[i].id, QString::fromUtf8(jobs[i].title), jobs[i].state});
    cupsFreeJobs(count, jobs);
    return result;
}

QString jobStateDetail(int id) {
    ipp_t* response = attributes(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", QStringLiteral("/jobs/%1").arg(id),
                                 {"job-printer-state-message", "job-state-reasons"});
    if (!response)
        return lastStatus();
    const QString detail = stateDetail(response, "job-printer-state-message", "job-state-reasons");
    ippDelete(response);
    return detail;
}

// How a job ended that will not print; empty for one that is still to print
// (pending, held, processing) or printed.
QString jobEnd(ipp_jstate_t state) {
    switch (state) {
    case IPP_JSTATE_STOPPED:
        return QStringLiteral("je zastavena");
    case IPP_JSTATE_CANCELED:
        return QStringLiteral("byla zrušena");
    case IPP_JSTATE_ABORTED:
        return QStringLiteral("byla přerušena");
    default:
        return {};
    }
}

} // namespace

PrintJobCheck::PrintJobCheck(const QString& queue) : queue_(queue) {}

QString PrintJobCheck::queueRefusal() {
    ipp_t* response = attributes(
        IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", QStringLiteral("/printers/") + queue_,
        {"printer-is-accepting-jobs", "printer-state", "printer-state-message", "printer-state-reasons"});
    if (!response)
        return withDetail(QStringLiteral("stav tiskárny nelze zjistit"), lastStatus());
    const QString detail = stateDetail(response, "printer-state-message", "printer-state-reasons");
    const bool accepting =
        ippGetBoolean(ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN), 0);
    const bool stopped =
        ippGetInteger(ippFindAttribute(response, "printer-state", IPP_TAG_ENUM), 0) == IPP_PSTATE_STOPPED;
    ippDelete(response);
    if (!accepting)
        return withDetail(QStringLiteral("tiskárna nepřijímá tiskové úlohy"), detail);
    if (stopped)
        return withDetail(QStringLiteral("tiskárna je zastavena"), detail);

    newestJob_ = 0;
    for (const Job& job : jobsOn(queue_))
        newestJob_ = qMax(newestJob_, job.id);
    return {};
}

QString PrintJobCheck::jobRefusal(const QString& title) {
    const bool submitted = !failed(cupsLastError());
    const QString submission = lastStatus();
    const Job* ours = nullptr;
    const QList<Job> jobs = jobsOn(queue_);
    for (const Job& job : jobs) {
        if (job.id > newestJob_ && job.title == title && (!ours || job.id > ours->id))
            ours = &job;
    }
    if (!ours) {
        // A server that keeps no finished jobs may have printed it already;
        // then only the submission's status tells.
        return submitted ? QString() : withDetail(QStringLiteral("tiskový server úlohu odmítl"), submission);
    }
    const QString ended = jobEnd(ours->state);
    if (ended.isEmpty())
        return {};
    return withDetail(QStringLiteral("tisková úloha %1 ").arg(ours->id) + ended, jobStateDetail(ours->id));
}
